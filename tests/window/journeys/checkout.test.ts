import { existsSync, mkdirSync } from "node:fs";
import { expect } from "vitest";
import { test } from "../support/test.ts";
import { dialogButton, expectTexts, failure, fill, success } from "./landmarks.ts";
import { Project } from "./project.ts";

test("check out through the folder picker, then remove the project from the list", async ({
  desktop,
  app,
}) => {
  const origin = await Project.create(desktop, { "plan.txt": "roses\n" });
  const address = await origin.publish();
  mkdirSync(desktop.at("work"));

  await app.click({ css: ".qm-choice", text: "Get a project from a link" });
  await app.type(".qm-field select", "Git");
  await fill(app, "URL of repository", address);
  // The folder that the program was started in is nowhere to be seen, so it does not take a relative path.
  await fill(app, "Checkout directory", "relclone");
  await app.click(dialogButton("OK"));
  await app.find(
    failure('Give the checkout folder\'s whole path, beginning with "/", or choose it with "...".'),
  );
  await app.click(dialogButton("..."));
  await (await app.dialog()).pick(desktop.at("work"));
  await app.click(dialogButton("OK"));

  await app.find(success("Checked out garden."));
  await app.find({ css: ".qm-status", text: desktop.at("work/garden") });
  await expectTexts(app, ".qm-list .qm-name", ["plan.txt"]);

  await app.rightClick(".qm-list");
  await app.click({ css: "[role=menuitem]", text: "Remove from the list" });
  await (await app.dialog()).accept();
  await app.find(".qm-start");
  expect(await app.invoke("repos")).toEqual([]);
  expect(existsSync(desktop.at("work/garden/plan.txt"))).toBe(true);
});
