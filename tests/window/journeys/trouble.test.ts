import { expect } from "vitest";
import { Key } from "../support/page.ts";
import { test } from "../support/test.ts";
import {
  commitWith,
  dialog,
  dialogButton,
  expectTexts,
  failure,
  fileRow,
  success,
  summary,
  tool,
} from "./landmarks.ts";
import { Project } from "./project.ts";

test("a failed commit is reported above the dialog, which keeps the message", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  project.write({ "plan.txt": "beans\n" });
  project.beforeEachCommit("echo No beans in this garden, please. >&2; exit 1");
  const app = await project.open();

  await app.click(tool("Save my changes"));
  await commitWith(app, "Beans");
  await app.find(failure("No beans"));
  const seen = await app.evaluate(() => {
    const { x, y } = document.querySelector(".qm-toast")?.getBoundingClientRect() ?? new DOMRect();
    return [document.elementFromPoint(x + 10, y + 10)?.className, document.querySelector("textarea")?.value];
  });
  expect(seen).toEqual(["qm-toast bad", "Beans"]);
});

test("a commit that ends after its dialog was closed leaves the next dialog open", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  project.write({ "plan.txt": "beans\n" });
  project.beforeEachCommit("until [ -e .git/go-on ]; do sleep 0.05; done");
  const app = await project.open();

  await app.click(tool("Save my changes"));
  await commitWith(app, "Beans");
  await app.find(dialogButton("Committing..."));
  await app.click(dialogButton("Cancel"));
  await app.click(tool("Settings"));
  await app.find(dialog("Settings"));
  project.write({ ".git/go-on": "" });

  await app.find(success("Committed 1 file."));
  await app.find(summary("Everything is saved."));
  await app.find(dialog("Settings"));
});

test("a difference closed while its rows are being found leaves the next one its own", async ({
  desktop,
}) => {
  // Every line is on both sides, so the search goes on for seconds.
  const lines = Array.from({ length: 20_000 }, (_, index) => `line ${index}\n`);
  const project = await Project.create(desktop, { "long.txt": lines.join(""), "plan.txt": "roses\n" });
  project.write({ "long.txt": lines.toReversed().join(""), "plan.txt": "beans\n" });
  const app = await project.open();

  await app.doubleClick(fileRow("long.txt"));
  await app.find({ css: dialog("Diff - long.txt"), text: "Reading..." });
  await app.press(Key.escape);
  await app.doubleClick(fileRow("plan.txt"));
  await expectTexts(app, `${dialog("Diff - plan.txt")} .ql-sbs-r`, ["1roses1beans"]);
});

test("a file that cannot be read as text shows why, not that all its lines are gone", async ({ desktop }) => {
  const project = await Project.create(desktop, { "photo.dat": "text\n" });
  project.write({ "photo.dat": "\0\0" });
  const app = await project.open();

  await app.doubleClick(fileRow("photo.dat"));
  await expectTexts(app, ".ql-sbs-wrap", ["This file is too big or not text."]);
});

test("a file that was never committed shows why it has no blame, not an empty view", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  project.write({ "fresh.txt": "new\n" });
  const app = await project.open();

  await app.click(".qm-mode");
  await app.click(fileRow("fresh.txt"));
  await app.click(tool("Blame"));
  await app.find({ css: `${dialog("Blame - fresh.txt")} .ql-error`, text: "no such path 'fresh.txt'" });
});

test("a client that floods its output gives an error, and the window goes on", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  const app = await project.open();
  const flood = (script: string) => desktop.standIn("git", script);
  const tooBig = failure("The answer is too big to show (more than 32 MB).");

  flood("yes '?? x' | tr '\\n' '\\0' | head -c 100M");
  await app.click(tool("See my changes"));
  await app.find(tooBig);
  await app.click(dialogButton("OK"));

  flood("yes Refused | head -c 20M >&2; exit 1");
  await app.click(tool("Get latest"));
  await app.find(failure("Refused"));

  flood("yes Refused | head -c 100M >&2; exit 1");
  await app.click(tool("Send"));
  await app.find(tooBig);

  desktop.standIn("git", 'exec /usr/bin/git "$@"');
  await app.click({ css: ".qm-mini", text: "Refresh" });
  await app.find(summary("Everything is saved."));
});
