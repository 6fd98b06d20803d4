// The page's end of the command channel. The shell runs it before the page's own script, with the run's key and
// the page's origin; router.h describes what travels.
(key, origin) => {
  if (window !== window.top || `${location.protocol}//${location.host}` !== origin) return;

  // Taken now, so that no later script can put itself in the way of the key.
  const send = window.fetch.bind(window);

  async function invoke(command, args = {}) {
    let response;
    let text;
    try {
      response = await send(`ipc://localhost/${encodeURIComponent(command)}`, {
        method: "POST",
        headers: { "Invoke-Key": key },
        body: JSON.stringify(args),
      });
      text = await response.text();
    } catch (error) {
      throw String(error);
    }
    if (!response.ok) throw text;
    return JSON.parse(text);
  }

  Object.defineProperty(window, "pelko", { value: Object.freeze({ invoke }) });

  const showMessage = (text, options) =>
    invoke("plugin:dialog|message", { message: String(text).toWellFormed(), ...options });
  window.alert = (text = "") => void showMessage(text);
  window.confirm = async (text = "") => (await showMessage(text, { buttons: "OkCancel" })) === "Ok";
};
