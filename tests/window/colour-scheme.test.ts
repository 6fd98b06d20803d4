import { expect } from "vitest";
import { tool } from "./journeys/landmarks.ts";
import { Project } from "./journeys/project.ts";
import { App } from "./support/app.ts";
import { Key } from "./support/page.ts";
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

// The web view draws these controls light in both schemes.
const controls = {
  "tick box": { opens: [tool("Save my changes")], css: ".qm-tr input:not(:checked)" },
  "radio button": { opens: [tool("Settings")], css: ".qm-radio input:not(:checked)" },
  selector: { opens: [".qm-mode", tool("Checkout")], css: ".qm-field select" },
};

test.for([
  { scheme: "default", background: "#f5f7fb", drawn: ["selector"] as const },
  { scheme: "prefer-dark", background: "#0b1120", drawn: ["tick box", "radio button", "selector"] as const },
])(
  "with $scheme colours, controls lie on the page's background",
  async ({ scheme, background, drawn }, { desktop }) => {
    await desktop.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", scheme]);
    const project = await Project.create(desktop, { "plan.txt": "roses\n" });
    project.write({ "notes.txt": "water\n" });
    const app = await project.open();
    const seen: Record<string, string> = {};
    for (const control of drawn) {
      for (const target of controls[control].opens) await app.click(target);
      seen[control] = await app.colourOf(controls[control].css);
      await app.press(Key.escape);
      await app.waitUntilGone("[role=dialog]");
    }
    expect(seen).toEqual(Object.fromEntries(drawn.map((control) => [control, background])));
  },
);
