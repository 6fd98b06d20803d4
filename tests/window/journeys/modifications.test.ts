import { expect } from "vitest";
import { test } from "../support/test.ts";
import { dialogButton, dialogRow, expectTexts, success, tool } from "./landmarks.ts";
import { Project } from "./project.ts";

const selectedRows = ".qm-dlg .qm-tr.on .qm-name";

test("the check for modifications acts only on the rows that it shows selected", async ({ desktop }) => {
  const files = { "a.txt": "old\n", "b.txt": "old\n", "c.txt": "old\n" };
  const project = await Project.create(desktop, files);
  project.write({ "a.txt": "mine\n", "b.txt": "mine\n", "c.txt": "mine\n" });
  const app = await project.open();

  await app.click(tool("See my changes"));
  await app.click(dialogRow("a.txt"));
  await app.controlClick(dialogRow("b.txt"));
  await expectTexts(app, selectedRows, ["a.txt", "b.txt"]);
  await app.click(dialogButton("Revert"));
  await (await app.dialog()).accept();
  await app.find(success("Reverted."));
  await expectTexts(app, ".qm-dlg .qm-tr:not(.th) .qm-name", ["c.txt"]);

  // Nothing shows selected, so nothing may be reverted or committed.
  await expectTexts(app, selectedRows, []);
  for (const button of ["Revert", "Commit..."]) {
    expect(
      await app.evaluate((text) => {
        const found = [...document.querySelectorAll(".qm-dlg .qm-b")].find((b) => b.textContent === text);
        return (found as HTMLButtonElement | undefined)?.disabled;
      }, button),
    ).toBe(true);
  }

  // A new edit of a file that the table no longer lists is not the user's choice.
  project.write({ "a.txt": "mine again\n" });
  await app.controlClick(dialogRow("c.txt"));
  await app.click(dialogButton("Revert"));
  await (await app.dialog()).accept();
  await expectTexts(app, ".qm-dlg .qm-tr:not(.th) .qm-name", ["a.txt"]);
  await expectTexts(app, selectedRows, []);
  expect(["a.txt", "b.txt", "c.txt"].map((file) => project.read(file))).toEqual([
    "mine again\n",
    "old\n",
    "old\n",
  ]);
});
