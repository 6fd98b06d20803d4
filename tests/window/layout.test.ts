import { expect } from "vitest";
import { tool } from "./journeys/landmarks.ts";
import type { App } from "./support/app.ts";
import { test } from "./support/test.ts";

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

test("at the first size, no name of a settings tab and no program's version wraps", async ({ app }) => {
  await app.click(tool("Settings"));
  await app.click({ css: ".qm-settings nav button", text: "Programs and menu" });
  await app.find({ css: ".qm-settings section", text: "Fossil" });
  const lines = await linesOf(app, ".qm-settings nav button, .qm-settings section .qm-tr > :nth-child(2)");
  expect(lines).toEqual(Array(3 + 6).fill(1));
});
