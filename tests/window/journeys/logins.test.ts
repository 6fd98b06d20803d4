import { mkdirSync, rmSync } from "node:fs";
import { expect } from "vitest";
import { test } from "../support/test.ts";
import { dialogButton, expectTexts, failure, fill, success, tool } from "./landmarks.ts";

test("save a login in the credential store, and remove it", async ({ desktop, app }) => {
  const storedSecrets = () => desktop.run(["secret-tool", "search", "--all", "service", "Pelko"]);

  await app.click(tool("Settings"));
  await app.click({ css: ".qm-radio label", text: "Own server" });
  await fill(app, "Server", "svn.example.com");
  await fill(app, "User name", "ann");
  await fill(app, "Password / token", "open sesame");
  await app.click(dialogButton("Save login"));

  await app.find(success("Saved in your computer's key store."));
  await expectTexts(app, ".qm-logins [role=gridcell]", ["svn.example.com", "ann", "Pelko", "Remove"]);
  expect(
    await app.evaluate(() =>
      [...document.querySelectorAll<HTMLInputElement>(".qm-field input")].map(({ value }) => value),
    ),
  ).toEqual(["svn.example.com", "", ""]);
  expect(await storedSecrets()).toContain("open sesame");

  await app.click(".qm-logins button");
  await (await app.dialog()).accept();
  await app.find({ css: ".qm-logins", text: "No logins yet." });
  expect(await storedSecrets()).toBe("");
});

test("a removal that fails says why, and the login stays listed", async ({ desktop, app }) => {
  const row = ["svn.example.com", "ann", "Pelko", "Remove"];
  await app.invoke("save_account", { host: "svn.example.com", user: "ann", secret: "open sesame" });
  await app.click(tool("Settings"));
  await expectTexts(app, ".qm-logins [role=gridcell]", row);

  // A folder in the place of the program's store, which can then be neither read nor replaced.
  const store = desktop.home(".local/share/example.quarn.pelko/pelko.json");
  rmSync(store);
  mkdirSync(store);
  await app.click(".qm-logins button");
  await (await app.dialog()).accept();
  await app.find(failure("Is a directory"));
  await expectTexts(app, ".qm-logins [role=gridcell]", row);
});
