import { once } from "node:events";
import { createServer as createProxy } from "node:http";
import { createServer } from "node:https";
import type { AddressInfo } from "node:net";
import { expect, onTestFinished } from "vitest";
import { App } from "../support/app.ts";
import type { Desktop } from "../support/desktop.ts";
import { test } from "../support/test.ts";

/** A proxy on loopback that itself answers as the update host. */
async function startUpdateHost(desktop: Desktop) {
  const pem = await desktop.run(
    "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=updates -keyout -".split(" "),
  );
  const host = { version: "99.0.0", asked: [] as unknown[], proxy: "" };
  const server = createServer({ key: pem, cert: pem }, (request, response) => {
    host.asked.push(request.url);
    response.setHeader("Access-Control-Allow-Origin", "*");
    response.end(JSON.stringify({ version: host.version, url: "", sha256: "", file: "" }));
  });
  const proxy = createProxy().on("connect", (_, socket) => {
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
    server.emit("connection", socket);
  });
  await once(proxy.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void proxy.close());
  host.proxy = `http://127.0.0.1:${(proxy.address() as AddressInfo).port}`;
  return host;
}

test("the banner offers a newer version, and Later puts it off", async ({ desktop }) => {
  const host = await startUpdateHost(desktop);
  const app = await App.start(desktop, { environment: { https_proxy: host.proxy }, anyCertificate: true });
  // The first check may have come before the driver made the web view trust the host.
  await app.evaluate(() => localStorage.clear());
  await app.send("refresh", {});

  await app.find({ css: ".qm-update", text: "Pelko 99.0.0 is ready" });
  expect(host.asked).toContain("/app-update/pelko?type=appimage");
  expect(await app.texts(".qm-update button")).toEqual(["Get it", "Later"]);
  await app.click({ css: ".qm-update button", text: "Later" });
  await app.waitUntilGone(".qm-update");
  expect(await app.evaluate(() => localStorage.getItem("qm-update-skip"))).toBe("99.0.0");

  host.version = "99.0.1";
  await app.send("refresh", {});
  await app.find({ css: ".qm-update", text: "Pelko 99.0.1 is ready" });
});
