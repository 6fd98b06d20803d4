import { expect } from "vitest";
import { test } from "./support/test.ts";

test("a command's value and its error text reach the page", async ({ app, desktop }) => {
  const path = desktop.at("grüße 100%");
  await desktop.run(["git", "init", path]);
  expect(await app.invoke("add_repo", { path })).toMatchObject({ path, kind: "git" });
  expect(await app.invoke("remove_repo", { path })).toBeNull();

  await expect(app.invoke("add_repo")).rejects.toThrow("command add_repo missing required key path");
  await expect(app.invoke("no such/é?")).rejects.toThrow("Command no such/é? not found");
  expect(await app.evaluate(() => window.pelko.invoke("nothing", {}).catch((error) => typeof error))).toBe(
    "string",
  );
});

test("huge and deeply nested calls get an error", async ({ app }) => {
  const errors = await app.evaluate(() => {
    const deep = JSON.parse(`${"[".repeat(2000)}${"]".repeat(2000)}`);
    const calls = [{ padding: "x".repeat(30_000_000), path: 7 }, { path: deep }];
    return Promise.all(calls.map((args) => window.pelko.invoke("add_repo", args).catch(String)));
  });
  expect(errors).toEqual([
    expect.stringContaining("expected a string"),
    expect.stringContaining("invalid args"),
  ]);
});

test("a call without the key has no effect and is never answered", async ({ app }) => {
  const outcome = await app.evaluate(async () => {
    let answers = 0;
    const count = () => answers++;
    const args = '{"value":"Taken"}';
    const headers = { "Invoke-Key": "0".repeat(20) };
    for (const call of [{}, { body: args }, { body: args, headers }, { body: new Blob([args]), headers }]) {
      fetch("ipc://localhost/plugin:window|set_title", { method: "POST", ...call }).then(count, count);
    }
    // Calls are taken and answered in order, so these come back after any answer to those above.
    await window.pelko.invoke("repos", {});
    return { title: await window.pelko.invoke("plugin:window|title", {}), answers };
  });
  expect(outcome).toEqual({ title: "Pelko", answers: 0 });
});

test("scripts can neither replace the bridge nor overhear it, and frames get none", async ({ app }) => {
  const outcome = await app.evaluate(async () => {
    let overheard = false;
    window.fetch = () => {
      overheard = true;
      return Promise.reject();
    };
    await window.pelko.invoke("repos", {});
    const frame = document.body.appendChild(document.createElement("iframe"));
    return {
      overheard,
      replaced: Reflect.set(window, "pelko", {}) || Reflect.set(window.pelko, "invoke", null),
      inFrame: "pelko" in (frame.contentWindow as Window),
    };
  });
  expect(outcome).toEqual({ overheard: false, replaced: false, inFrame: false });
});

test("the page may set the title, but not close the window", async ({ app }) => {
  await expect(app.invoke("plugin:window|close")).rejects.toThrow(
    "Command plugin:window|close not allowed by ACL",
  );
  await app.invoke("plugin:window|set_title", { value: "Pelko – é" });
  expect(await app.invoke("plugin:window|title")).toBe("Pelko – é");
  await expect.poll(() => app.window.title()).toBe("Pelko – é");
});
