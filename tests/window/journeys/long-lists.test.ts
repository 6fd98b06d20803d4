import { expect } from "vitest";
import type { App } from "../support/app.ts";
import { test } from "../support/test.ts";
import { tool } from "./landmarks.ts";
import { Project } from "./project.ts";

const names = Array.from({ length: 3000 }, (_, index) => `seed-${String(index).padStart(4, "0")}`);

/** What a table draws, and the row that is really to be seen in the middle of its box. */
function inspect(app: App, css: string) {
  return app.evaluate((selector) => {
    const table = document.querySelector(selector) as HTMLElement;
    const { x, y, width, height } = table.getBoundingClientRect();
    const middle = document.elementFromPoint(x + width / 2, y + height / 2)?.closest(".qm-tr");
    return {
      drawsFew: table.querySelectorAll(".qm-tr").length < 100,
      rowCount: Number(table.ariaRowCount),
      middleRow: Number(middle?.ariaRowIndex),
    };
  }, css);
}

test("long lists draw only the rows in sight, and every row can be reached", async ({ desktop }) => {
  const project = await Project.create(desktop, Object.fromEntries(names.map((name) => [name, "old"])));
  project.write(Object.fromEntries(names.map((name) => [name, "newer"])));
  const app = await project.open("seed-2000");

  // The start path is scrolled to. Row 1 is the header.
  await app.find({ css: ".qm-list .on[aria-rowindex='2002']", text: "seed-2000" });
  expect(await inspect(app, ".qm-list")).toEqual({
    drawsFew: true,
    rowCount: 3001,
    middleRow: expect.closeTo(2002, -1),
  });

  await app.click(".qm-crumbs button");
  await app.click(tool("Save my changes"));
  await app.find({ css: ".qm-grow", text: "3000 of 3000 files selected" });
  await app.evaluate(() => document.querySelector(".qm-grow-list")?.scrollTo(0, 1e9));
  await app.click("[aria-label='Commit seed-2999']");
  await app.find({ css: ".qm-grow", text: "2999 of 3000 files selected" });
  expect(await inspect(app, ".qm-grow-list")).toMatchObject({ drawsFew: true, rowCount: 3001 });
});
