import { expect } from "vitest";
import { Key } from "../support/page.ts";
import { test } from "../support/test.ts";
import {
  chooseFromMenu,
  commitWith,
  dialog,
  dialogButton,
  dialogRow,
  expectTexts,
  failure,
  fileRow,
  fill,
  success,
  summary,
  tool,
} from "./landmarks.ts";
import { Project } from "./project.ts";

// Markup in a name, a message or a file must show as it is.
const newFile = "<img src=x>.txt";
const message = "Plant <b>beans";

test("see the changes, compare, commit and read the history", async ({ desktop }) => {
  const project = await Project.create(desktop, { "beds/Plan": "roses\ntulips\n", "notes.txt": "water\n" });
  project.write({
    "beds/Plan": "roses\n<i>beans</i>\n",
    [`beds/${newFile}`]: "new\n",
    "notes.txt": "weed\n",
  });
  const app = await project.open("beds/Plan");

  await expectTexts(app, ".qm-list .qm-name", [newFile, "Plan"]);
  await expectTexts(app, ".qm-list .qm-st", ["Not versioned", "Modified"]);
  await expectTexts(app, ".qm-list [aria-selected=true] .qm-name", ["Plan"]);
  await app.find(summary("You changed 2 files that are not saved in the project yet."));

  await app.click(tool("See my changes"));
  await app.doubleClick(dialogRow("beds/Plan"));
  await expectTexts(app, ".k-change > *", ["2", "tulips", "2", "<i>beans</i>"]);
  await app.press(Key.escape);
  await app.waitUntilGone("[role=dialog]");

  // With nothing selected, the commit takes the open folder.
  await app.click({ css: ".qm-crumbs button", text: "beds" });
  await app.click(tool("Save my changes"));
  await app.find({ css: ".qm-grow", text: "1 of 2 files selected" });
  await app.click(`[aria-label="Commit beds/${newFile}"]`);
  await app.type(".qm-msg", message);
  await app.press(Key.control, Key.enter);
  await app.find(success('Committed 2 files. Use "Push" to send it.'));
  await app.find(summary("You changed 1 file"));
  expect(await project.git("status", "--porcelain")).toBe("M notes.txt");

  await app.click(tool("History"));
  await app.click(dialogRow(message));
  await expectTexts(app, ".qm-logmsg", [message]);
  await app.doubleClick(dialogRow("beds/Plan"));
  await expectTexts(app, ".qm-patch :is(.add, .del)", ["-tulips", "+<i>beans</i>"]);
  await app.press(Key.escape);

  await chooseFromMenu(app, "Plan", "Who wrote each line");
  await expectTexts(app, ".ql-blame > * > :last-child", ["roses", "<i>beans</i>"]);
});

test("branch, merge with a conflict and finish the merge", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  const app = await project.open();
  await app.click(".qm-mode");

  await app.click(tool("Branch/tag"));
  await fill(app, "Name", "spring");
  await app.click(dialogButton("OK"));
  await app.find({ css: ".qm-status", text: "Branch: spring" });
  project.write({ "plan.txt": "tulips\n" });
  await project.commit("Tulips");

  await app.click(tool("Switch"));
  await app.click(dialogButton("OK"));
  await app.find(success("Switched to branch 'main'"));
  project.write({ "plan.txt": "beans\n" });
  await project.commit("Beans");

  await app.click(tool("Merge"));
  await app.click(dialogButton("OK"));
  await app.find(failure("plan.txt"));
  await app.find(summary("1 file has a conflict"));
  await app.click(dialogButton("Cancel"));

  await app.click(tool("Commit..."));
  await commitWith(app, "Too early");
  await app.find(failure("A ticked file is still conflicted"));
  await app.click(dialogButton("Cancel"));

  project.write({ "plan.txt": "beans and tulips\n" });
  await chooseFromMenu(app, "plan.txt", "Conflict fixed");
  await app.find(summary("You changed 1 file"));
  await app.click(tool("Commit..."));
  await commitWith(app, "Both");
  await app.waitUntilGone(dialog("Commit - garden"));
  await app.find(summary("Everything is saved."));
  expect(await project.git("show", "HEAD:plan.txt")).toBe("beans and tulips");
  expect(await project.git("rev-parse", "HEAD^2")).toBe(await project.git("rev-parse", "spring"));
});

test("Cancel stops a revert, and OK carries it out", async ({ desktop }) => {
  const project = await Project.create(desktop, { "kept.txt": "old\n", "undone.txt": "old\n" });
  project.write({ "kept.txt": "new\n", "undone.txt": "new\n" });
  const app = await project.open();

  await chooseFromMenu(app, "kept.txt", "Undo my changes");
  await (await app.dialog()).cancel();
  await app.click(fileRow("undone.txt"));
  await app.click(tool("Undo"));
  await (await app.dialog()).accept();

  await expectTexts(app, ".qm-list .qm-st", ["Modified", "Normal"]);
  expect([project.read("kept.txt"), project.read("undone.txt")]).toEqual(["new\n", "old\n"]);
});

test("ignore a file, and copy a path", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  project.write({ "rain.log": "" });
  const app = await project.open();

  await chooseFromMenu(app, "rain.log", "Never track this");
  await expect.poll(() => app.send("alert/text")).toContain("Add to the ignore list");
  await app.send("alert/accept", {});
  await app.find(success("rain.log is ignored from now on."));

  await chooseFromMenu(app, "plan.txt", "Copy the full path");
  await app.find(success("Path copied."));
  await app.click(tool("Save my changes"));
  await app.find(".qm-msg:focus");
  await app.window.press("ctrl+v");
  await expect
    .poll(() => app.evaluate(() => document.querySelector("textarea")?.value))
    .toBe(`${project.root}/plan.txt`);
});

test("look at what is on the server, and close the browser by a press beside it", async ({ desktop }) => {
  const project = await Project.create(desktop, { "beds/Plan": "roses\n", "notes.txt": "water\n" });
  const app = await project.open();
  const browser = dialog("Repository browser");

  await chooseFromMenu(app, "notes.txt", "What is on the server");
  await expectTexts(app, ".ql-tree .ql-tn", ["▸beds", "notes.txt"]);
  // As when selecting text in the field, the mouse is let go over the darkened layer.
  await app.drag(`${browser} input`, { x: 1, y: 1 });
  await app.evaluate(() => new Promise(requestAnimationFrame));
  await app.find(browser);
  await app.click({ x: 1, y: 1 });
  await app.waitUntilGone(browser);
});
