// Resolves the capability of config/app.json against the manifests of config/facilities.txt.

function readManifests(text) {
  const manifests = new Map();
  let manifest;
  let list;
  for (const word of text.replace(/#.*/g, "").match(/\S+/g)) {
    if (word.startsWith("[")) {
      manifest = { default: [], others: [] };
      manifests.set(word.slice(1, -1), manifest);
    } else if (word.endsWith(":")) {
      list = manifest[word.slice(0, -1)];
    } else {
      list.push(word);
    }
  }
  return manifests;
}

/** The whole names of the commands that a permission such as "core:window:allow-set-title" allows. */
function resolve(permission, manifests) {
  const [, key, name] = permission.match(/^(.*):(.*)$/);
  const manifest = manifests.get(key);
  if (!manifest) throw new Error(`No manifest for ${permission}`);
  const wholeName = (command) => `plugin:${key.replace(/^core:/, "")}|${command}`;

  if (name === "default") {
    return manifest.default.flatMap((entry) =>
      entry.includes(":") ? resolve(entry, manifests) : wholeName(entry),
    );
  }
  const command = [...manifest.default, ...manifest.others].find(
    (each) => name === `allow-${each.replaceAll("_", "-")}`,
  );
  if (!command) throw new Error(`No such permission: ${permission}`);
  return [wholeName(command)];
}

/** What the program's one window may call, sorted. */
export function grantedCommands({ capability, window }, manifestText) {
  if (!capability.windows.includes(window.label)) throw new Error("The capability is not for the window");
  const manifests = readManifests(manifestText);
  return [...new Set(capability.permissions.flatMap((permission) => resolve(permission, manifests)))].sort();
}
