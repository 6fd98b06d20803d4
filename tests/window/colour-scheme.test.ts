import { expect } from "vitest";
import { App } from "./support/app.ts";
import { test } from "./support/test.ts";

const isDark = (app: App) => app.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches);

test("the page follows the desktop's colour scheme, at the start and when it changes", async ({
  desktop,
}) => {
  const choose = (scheme: string) =>
    desktop.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", scheme]);
  await choose("prefer-dark");
  const app = await App.start(desktop);
  expect(await isDark(app)).toBe(true);
  await choose("default");
  await expect.poll(() => isDark(app)).toBe(false);
  await choose("prefer-dark");
  await expect.poll(() => isDark(app)).toBe(true);
});

test("the page follows the settings portal", async ({ desktop }) => {
  const portal = desktop.start(["python3", `${import.meta.dirname}/support/settings-portal.py`]);
  await desktop.waitForService("org.freedesktop.portal.Desktop");
  const app = await App.start(desktop);
  await expect.poll(() => isDark(app)).toBe(true);
  process.kill(portal.pid, "SIGUSR1");
  await expect.poll(() => isDark(app)).toBe(false);
});

test("a dark GTK theme makes the page dark", async ({ desktop }) => {
  expect(await isDark(await App.start(desktop, { environment: { GTK_THEME: "Adwaita:dark" } }))).toBe(true);
});
