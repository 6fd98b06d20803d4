import { expect, test } from "vitest";
import { entry, fakeProgram, repo } from "../bridge/fakes.ts";

test("a status is shown only for the project that it is of", async () => {
  const program = fakeProgram();
  const { openFolder, refresh, status } = await import("./folder.ts");
  openFolder(repo("a"), "");
  await program.answer("status /a", { branch: "of a" });
  refresh();
  openFolder(repo("b"), "");
  expect(status.value).toBeNull();
  await program.answer("status /a", { branch: "of a" });
  expect(status.value).toBeNull();
});

test("an overtaken answer does not replace a newer one", async () => {
  const program = fakeProgram();
  const { openFolder, refresh, status, entries } = await import("./folder.ts");
  openFolder(repo("a"), "");
  refresh();
  for (const [age, position] of [
    ["new", 1],
    ["old", 0],
  ] as const) {
    await program.answer("status /a", { branch: age }, position);
    await program.answer("tree /a", [entry(age)], position);
  }
  expect([status.value?.branch, entries.value?.[0]?.name]).toEqual(["new", "new"]);
});

test("a refresh reads the open project's expanded folders, and no other project's", async () => {
  const program = fakeProgram();
  const { openFolder, refresh } = await import("./folder.ts");
  openFolder(repo("a|b"), "");
  openFolder(repo("a"), "docs");
  openFolder(repo("a"), "src");
  const before = program.waiting().length;
  refresh();
  expect(program.waiting().slice(before)).toEqual(["tree /a docs", "tree /a src", "status /a"]);
});

test("a refresh keeps what the other projects' expanded folders show", async () => {
  const program = fakeProgram();
  const { openFolder, refresh } = await import("./folder.ts");
  const { kids } = await import("./listings.ts");
  openFolder(repo("b"), "docs");
  await program.answer("tree /b docs", [entry("docs/old", true)]);
  openFolder(repo("a"), "");
  await program.answer("tree /a", [entry("gone")]);
  refresh();
  expect([kids.value.get("/b|docs"), kids.value.get("/a|")]).toEqual([[entry("docs/old", true)], undefined]);
});

test("a path that a new listing no longer holds leaves the selection", async () => {
  const program = fakeProgram();
  const { openFolder, refresh, selection, targets } = await import("./folder.ts");
  openFolder(repo("a"), "");
  await program.answer("tree /a", [entry("gone"), entry("kept")]);
  selection.value = new Set(["gone", "kept"]);
  refresh();
  await program.answer("tree /a", [entry("kept")]);
  expect(targets.value).toEqual(["kept"]);
});
