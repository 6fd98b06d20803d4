import { readFileSync } from "node:fs";
import { expect } from "vitest";
import { App, builtProgram, listeningAddresses } from "./support/app.ts";
import { NativeWindow } from "./support/native-window.ts";
import { test } from "./support/test.ts";
import { waitFor } from "./support/wait.ts";

test("the window has its title, class, icon, size and minimum size", async ({ app, desktop }) => {
  expect(await app.window.title()).toBe("Pelko");
  const properties = await desktop.run([
    "xprop",
    "-id",
    app.window.id,
    "-len",
    "64",
    "WM_CLASS",
    "_NET_WM_ICON",
  ]);
  expect(properties).toContain('WM_CLASS(STRING) = "example.quarn.pelko", "example.quarn.pelko"');
  expect(properties).toContain("_NET_WM_ICON(CARDINAL)");
  expect(await app.size()).toEqual([1280, 820]);

  await app.resize(1400, 900);
  await desktop.xdotool("windowsize", app.window.id, 100, 100);
  await expect.poll(() => app.size()).toEqual([420, 480]);
});

test("closing the window ends the program, and keeps what the page has just stored", async ({
  app,
  desktop,
}) => {
  await app.evaluate(() => localStorage.setItem("first", "kept"));
  expect(await app.close()).toBe(0);
  await expect.poll(() => desktop.processes("WebKitNetworkProcess")).toEqual([]);

  const second = await App.start(desktop);
  await second.evaluate(() => localStorage.setItem("second", "too"));
  process.kill(second.process.pid, "SIGTERM");
  expect(await second.process.ended).toBe(0);
  await expect.poll(() => desktop.processes("WebKitNetworkProcess")).toEqual([]);

  const third = await App.start(desktop);
  expect(await third.evaluate(() => [localStorage.first, localStorage.second])).toEqual(["kept", "too"]);
});

test.for(["SIGINT", "SIGHUP"])(
  "%s ends the program without waiting for a command",
  async (signal, { app, desktop }) => {
    // With the store's lock taken, the command cannot end.
    const store = desktop.home(".local/share/example.quarn.pelko");
    const holder = desktop.start(["flock", store, "-c", "echo locked; sleep infinity"]);
    await waitFor("the lock", () => holder.output());
    await app.evaluate(() => void window.pelko.invoke("remove_repo", { path: "/a" }));
    await waitFor("the command to wait", () =>
      new RegExp(`-> FLOCK .* ${app.process.pid} `).test(readFileSync("/proc/locks", "utf8")),
    );
    expect(await app.invoke("plugin:window|title")).toBe("Pelko");

    process.kill(app.process.pid, signal);
    expect(await app.process.ended).toBe(0);
  },
);

test("the shipped program opens no port, cannot be automated and leaves its arguments alone", async ({
  desktop,
}) => {
  const program = builtProgram("pelko");
  const environment = {
    WEBKIT_INSPECTOR_SERVER: "127.0.0.1:29871",
    WEBKIT_INSPECTOR_HTTP_SERVER: "127.0.0.1:29872",
  };
  const { pid } = desktop.start([program, "--display=:9999", "--automation"], { environment });
  await NativeWindow.focused(desktop, pid);
  await waitFor("the web process", () => desktop.processes("WebKitWebProcess").length);
  expect(await listeningAddresses(desktop, desktop.processes())).toEqual([]);

  const canAllowAutomation = (path: string) => readFileSync(path).includes("set_automation_allowed");
  expect(canAllowAutomation(builtProgram("pelko-automated"))).toBe(true);
  expect(canAllowAutomation(program)).toBe(false);
});

test("without a display the program says so and ends with code 101", async ({ desktop }) => {
  const started = desktop.start([builtProgram("pelko")], { environment: { DISPLAY: "" } });
  expect(await started.ended).toBe(101);
  await expect.poll(started.output).toContain("Pelko could not start: ");
});

test("when the web process dies, the user can have the page back or leave", async ({ desktop }) => {
  const started = desktop.start([builtProgram("pelko")]);
  const window = await NativeWindow.focused(desktop, started.pid);
  const crash = async () => {
    const pid = await waitFor("the web process", () => desktop.processes("WebKitWebProcess")[0]);
    // It loads a font once it has a page to draw.
    await waitFor("it to be at work", () => readFileSync(`/proc/${pid}/maps`, "utf8").includes("DejaVu"));
    process.kill(pid, "SIGKILL");
    return NativeWindow.focused(desktop, started.pid, [window]);
  };
  await (await crash()).accept();
  await (await crash()).cancel();
  expect(await started.ended).toBe(0);
});
