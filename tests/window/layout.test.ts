import { expect } from "vitest";
import { dialogRow, tool } from "./journeys/landmarks.ts";
import { Project } from "./journeys/project.ts";
import { App } from "./support/app.ts";
import { Key, type Target } from "./support/page.ts";
import { test } from "./support/test.ts";

const smallest = [420, 480] as const;

/** How many lines the text of each element takes. */
function linesOf(app: App, css: string): Promise<number[]> {
  return app.evaluate(
    (selector) =>
      [...document.querySelectorAll(selector)].map((element) => {
        const tops = new Set<number>();
        const texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        while (texts.nextNode()) {
          const range = document.createRange();
          range.selectNodeContents(texts.currentNode);
          for (const { top, height } of range.getClientRects()) if (height) tops.add(Math.round(top));
        }
        return tops.size;
      }),
    css,
  );
}

/** Which of the families draws the page's own text, by the width that each gives a line. */
function textFontAmong(app: App, families: string[]): Promise<string | undefined> {
  return app.evaluate((candidates) => {
    const widthIn = (family: string) => {
      const line = document.body.appendChild(document.createElement("span"));
      line.textContent = "The quick brown fox jumps over the lazy dog";
      line.style.cssText = `position: absolute; white-space: nowrap; font-family: ${family}`;
      const { width } = line.getBoundingClientRect();
      line.remove();
      return width;
    };
    const own = widthIn("inherit");
    return candidates.find((family) => widthIn(family) === own);
  }, families);
}

test("the page's text is in the first of its fonts that is installed, also once one is installed", async ({
  desktop,
}) => {
  const fonts = ["sans-serif", '"DejaVu Serif"'];
  const textFontAtStart = async () => {
    const app = await App.start(desktop);
    return { app, font: await textFontAmong(app, fonts) };
  };
  const closed = async (app: App) => {
    await app.close();
    await expect.poll(() => desktop.processes("WebKitNetworkProcess")).toEqual([]);
  };

  const first = await textFontAtStart();
  expect(first.font).toBe("sans-serif");
  await closed(first.app);

  // Roboto, third of the list and missing so far, now names a font of other letters.
  desktop.write(
    desktop.home(".config/fontconfig/fonts.conf"),
    `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>
      <match target="pattern"><test name="family" qual="first"><string>Roboto</string></test>
      <edit name="family" mode="prepend" binding="strong"><string>DejaVu Serif</string></edit></match>
    </fontconfig>`,
  );
  const second = await textFontAtStart();
  await expect.poll(() => textFontAmong(second.app, fonts), { timeout: 20_000 }).toBe('"DejaVu Serif"');
  await closed(second.app);

  expect((await textFontAtStart()).font).toBe('"DejaVu Serif"');
});

test("at the first size, no name of a settings tab and no program's version wraps", async ({ app }) => {
  await app.click(tool("Settings"));
  await app.click({ css: ".qm-settings nav button", text: "Programs and menu" });
  await app.find({ css: ".qm-settings section", text: "Fossil" });
  const lines = await linesOf(app, ".qm-settings nav button, .qm-settings section .qm-tr > :nth-child(2)");
  expect(lines).toEqual(Array(3 + 6).fill(1));
});

test("in the smallest window, every part of a dialog is in sight without scrolling", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n", "beds/north.txt": "tulips\n" });
  project.write({ "plan.txt": "beans\n", "beds/north.txt": "", "notes.txt": "water\n" });
  const app = await project.open();
  await app.resize(...smallest);
  const dialogs: Record<string, Target[]> = {
    commit: [tool("Save my changes")],
    history: [tool("History"), dialogRow("Lay out the garden"), dialogRow("beds/north.txt")],
    modifications: [tool("See my changes"), dialogRow("notes.txt")],
  };
  const hidden: Record<string, number> = {};
  for (const [name, steps] of Object.entries(dialogs)) {
    for (const step of steps) await app.click(step);
    hidden[name] = await app.evaluate(() => {
      const body = document.querySelector(".qm-dlg-body") as HTMLElement;
      return body.scrollHeight - body.clientHeight;
    });
    await app.press(Key.escape);
    await app.waitUntilGone("[role=dialog]");
  }
  expect(hidden).toEqual({ commit: 0, history: 0, modifications: 0 });
});

test.for([
  { width: 1280, height: 820, set: "full" },
  { width: smallest[0], height: smallest[1], set: "simple" },
  { width: smallest[0], height: smallest[1], set: "full" },
])(
  "at $width x $height with the $set set, each separator stands between buttons of one line",
  async ({ width, height, set }, { desktop }) => {
    const more = set === "full";
    const project = await Project.create(desktop, { "plan.txt": "roses\n" });
    const app = await project.open();
    await app.resize(width, height);
    if (more) await app.click(".qm-mode");
    await app.find(tool(more ? "Repo-browser" : "Undo"));
    const separators = () =>
      app.evaluate(() =>
        [...document.querySelectorAll<HTMLElement>(".qm-sep")]
          .filter((separator) => getComputedStyle(separator).visibility === "visible")
          .map(({ previousElementSibling, nextElementSibling }) =>
            [previousElementSibling, nextElementSibling].map((side) => (side as HTMLElement).offsetTop),
          )
          .filter(([before, after]) => before !== after),
      );
    await expect.poll(separators).toEqual([]);
  },
);
