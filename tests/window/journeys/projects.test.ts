import { expect } from "vitest";
import { App } from "../support/app.ts";
import { test } from "../support/test.ts";
import { expectTexts, fileRow } from "./landmarks.ts";
import { Project } from "./project.ts";

test("a refresh of one project leaves the expanded folders of the others as they were", async ({
  desktop,
}) => {
  const orchard = desktop.at("orchard");
  desktop.write(`${orchard}/trees/apple/seed.txt`, "pip\n");
  await desktop.run(["git", "init", "--quiet", orchard]);
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  await (await App.start(desktop, { args: ["--open", orchard] })).close();
  const app = await project.open();

  // The first project of the list is opened, and so expanded, where the start path comes too late for it.
  const closed = '.qm-node[title$="/orchard"] .qm-arrow[aria-label=Open]';
  await app.find('.qm-node[title$="/orchard"]');
  if ((await app.texts(closed)).length > 0) await app.click(closed);
  await app.click('.qm-node[title$="/orchard/trees"] .qm-arrow');
  await expectTexts(app, ".qm-node-name", ["orchard", "trees", "apple", "garden"]);

  project.write({ "new.txt": "" });
  await app.click({ css: ".qm-mini", text: "Refresh" });
  await app.find(fileRow("new.txt"));
  expect(await app.texts(".qm-node-name")).toEqual(["orchard", "trees", "apple", "garden"]);
});
