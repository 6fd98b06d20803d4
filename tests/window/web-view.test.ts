import { createHash } from "node:crypto";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { expect, onTestFinished } from "vitest";
import { App, builtProgram } from "./support/app.ts";
import { cover } from "./support/own-content.ts";
import { Key } from "./support/page.ts";
import { test } from "./support/test.ts";
import { waitFor } from "./support/wait.ts";

const { hosts } = JSON.parse(readFileSync(builtProgram("generated/app.json"), "utf8"));

/** A server and https proxy that only notes what it is asked for. */
async function startWitness() {
  const asked: string[] = [];
  const server = createServer((request, response) => {
    asked.push(String(request.url));
    response.end();
  });
  server.on("connect", (request, socket) => {
    asked.push(String(request.url));
    socket.destroy();
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void server.close());
  return { asked, address: `http://127.0.0.1:${(server.address() as AddressInfo).port}` };
}

test("the policy holds the script's hash and stops other scripts", async ({ app }) => {
  const { policy, ran, script } = await app.evaluate(async () => {
    const violation = new Promise<SecurityPolicyViolationEvent>((resolve) => {
      document.addEventListener("securitypolicyviolation", resolve);
    });
    const script = new URL(String(document.scripts[0]?.src)).pathname;
    document.head.append(Object.assign(document.createElement("script"), { text: "window.intruder = 1" }));
    return { policy: (await violation).originalPolicy, ran: "intruder" in window, script };
  });
  const hash = createHash("sha256")
    .update(readFileSync(builtProgram(`page${script}`)))
    .digest("base64");
  expect(ran).toBe(false);
  expect(policy.split("; ").sort()).toEqual([
    `connect-src ipc: http://ipc.localhost https://${hosts.update}`,
    "default-src 'self'",
    "img-src 'self' data:",
    `script-src 'self' 'sha256-${hash}'`,
    "style-src 'self' 'unsafe-inline'",
  ]);
});

test("the page connects to the update host and to nothing else", async ({ desktop }) => {
  const { asked, address } = await startWitness();
  const app = await App.start(desktop, { environment: { https_proxy: address } });
  await app.evaluate(
    (targets) => Promise.allSettled(targets.map((target) => fetch(target))).then(() => {}),
    [address, `https://${hosts.home}/`, `https://${hosts.update}/`],
  );
  expect(new Set(asked)).toEqual(new Set([`${hosts.update}:443`]));
});

test("the view never leaves the page", async ({ app, desktop }) => {
  const { asked, address } = await startWitness();
  const file = `file://${desktop.write(desktop.home("dropped.html"), "<p>Elsewhere")}`;
  const targets = [address, file, "about:blank", "pelko://elsewhere/", "ipc://localhost/repos", "/other.png"];
  const links = targets.map((target, index) => `<p><a id="link${index}" href="${target}">${target}</a>`);
  await cover(app, `${links.join("")}<p><a id="blank" target="_blank" href="${address}">new window</a>`);

  for (const index of targets.keys()) await app.click(`#link${index}`);
  await app.click("#blank");
  await app.evaluate((target) => location.assign(target), address);

  expect(await app.invoke("repos")).toEqual([]);
  expect(await app.texts("#blank")).toEqual(["new window"]);
  expect(await app.send("window/handles")).toHaveLength(1);
  expect(asked).toEqual([]);
});

test("a click can copy text, and the input box is the web view's own", async ({ app }) => {
  await cover(app, '<button id="copy">Copy</button><input id="field"><button id="ask">Ask</button>');
  await app.evaluate(() => {
    const [copy, ask] = [document.getElementById("copy"), document.getElementById("ask")];
    copy?.addEventListener("click", () =>
      navigator.clipboard.writeText("copied é").then(() => copy.remove()),
    );
    ask?.addEventListener("dblclick", () => setTimeout(() => ask.replaceChildren(String(prompt("Name?")))));
  });

  await app.click("#copy");
  await app.waitUntilGone("#copy");
  await app.type("#field", "just ");
  await app.press(Key.control, "v");
  await expect
    .poll(() => app.evaluate(() => document.querySelector<HTMLInputElement>("#field")?.value))
    .toBe("just copied é");

  await app.doubleClick("#ask");
  expect(await waitFor("the input box", () => app.send("alert/text"))).toBe("Name?");
  await app.window.press("t", "y", "p", "e", "d", "Return");
  await app.find({ css: "#ask", text: "typed" });
});

test("only text fields have a context menu", async ({ app, desktop }) => {
  const windows = async () =>
    (await desktop.xdotool("search", "--onlyvisible", "--class", "pelko")).split("\n");
  await cover(app, '<p id="plain">Text</p><input id="field">');
  await app.rightClick("#plain");
  await app.invoke("repos"); // The window has dealt with the click by now.
  expect(await windows()).toHaveLength(1);
  await app.rightClick("#field");
  await expect.poll(windows).toHaveLength(2);
});
