import { mkdirSync } from "node:fs";
import { expect } from "vitest";
import type { App } from "./support/app.ts";
import { test } from "./support/test.ts";

const folderPicker = { options: { directory: true, title: "Open a working copy" } };
const savePicker = {
  options: {
    title: "Create patch",
    defaultPath: "demo.patch",
    filters: [{ name: "Patch", extensions: ["patch", "diff"] }],
  },
};

/** Starts the call, and waits for its dialog but not for its answer. */
async function open(app: App, command: string, args: object) {
  const answer = app.invoke(command, args);
  return { answer, dialog: await app.dialog() };
}

test("confirm is true only after OK", async ({ app }) => {
  for (const [action, expected] of [
    ["accept", true],
    ["cancel", false],
    ["close", false],
  ] as const) {
    const answer = app.evaluate(() => confirm("Revert <b>a & b</b> %s?"));
    await (await app.dialog())[action]();
    expect(await answer).toBe(expected);
  }
});

test("an open alert holds up neither the page nor its commands", async ({ app }) => {
  expect(await app.evaluate(() => typeof alert("Done."))).toBe("undefined");
  const box = await app.dialog();
  expect(await app.invoke("repos")).toEqual([]);
  await box.accept();
});

test("the folder picker answers the folder, or null", async ({ app, desktop }) => {
  const folder = desktop.home("my work");
  mkdirSync(folder);
  const first = await open(app, "plugin:dialog|open", folderPicker);
  expect(await first.dialog.title()).toBe("Open a working copy");
  await first.dialog.pick(folder);
  expect(await first.answer).toBe(folder);

  const second = await open(app, "plugin:dialog|open", folderPicker);
  await second.dialog.cancel();
  expect(await second.answer).toBeNull();
});

test("the save picker proposes a name, and takes another", async ({ app, desktop }) => {
  const first = await open(app, "plugin:dialog|save", savePicker);
  expect(await first.dialog.title()).toBe("Create patch");
  await first.dialog.accept();
  expect(await first.answer).toBe(desktop.home("demo.patch"));

  const second = await open(app, "plugin:dialog|save", savePicker);
  await second.dialog.pick(desktop.at("tmp/other.diff"));
  expect(await second.answer).toBe(desktop.at("tmp/other.diff"));
});

test("the save picker asks before it overwrites, and the program can end meanwhile", async ({
  app,
  desktop,
}) => {
  desktop.write(desktop.home("demo.patch"), "earlier work");
  const first = await open(app, "plugin:dialog|save", savePicker);
  await first.dialog.press("Return");
  await (await app.dialog(first.dialog)).cancel();
  await first.dialog.cancel();
  expect(await first.answer).toBeNull();

  await app.evaluate((args) => void window.pelko.invoke("plugin:dialog|save", args), savePicker);
  const picker = await app.dialog();
  await picker.press("Return");
  await app.dialog(picker);
  process.kill(app.process.pid, "SIGTERM");
  expect(await app.process.ended).toBe(0);
});
