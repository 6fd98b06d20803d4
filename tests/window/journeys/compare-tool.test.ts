import { readFileSync } from "node:fs";
import { expect } from "vitest";
import { Key } from "../support/page.ts";
import { test } from "../support/test.ts";
import { dialog, dialogButton, fileRow } from "./landmarks.ts";
import { Project } from "./project.ts";

test("a difference opens in the compare tool on request, or always", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  project.write({ "plan.txt": "beans\n" });
  const record = desktop.write(desktop.at("compared"), "");
  desktop.standIn("tandrelview", `for file; do [ -f "$file" ] && cat "$file"; done >> ${record}`);
  const compared = () => readFileSync(record, "utf8");
  const app = await project.open();

  await app.doubleClick(fileRow("plan.txt"));
  await app.click(dialogButton("Open in Tandrelview"));
  await app.find({ css: ".qm-cmpbar", text: "Opened in Tandrelview." });
  await expect.poll(compared).toBe("roses\nbeans\n");
  await app.click(".qm-cmpbar input");
  await app.press(Key.escape);

  await app.doubleClick(fileRow("plan.txt"));
  await expect.poll(compared).toBe("roses\nbeans\nroses\nbeans\n");
  await app.waitUntilGone(dialog("Diff - plan.txt"));
});
