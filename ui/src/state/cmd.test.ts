import { expect, test, vi } from "vitest";
import { fakeProgram, repo, settle } from "../bridge/fakes.ts";

async function open(kind: string, folder: string, selected: string[] = []) {
  const program = fakeProgram();
  const { openFolder, selection } = await import("./folder.ts");
  openFolder(repo("a", kind), folder);
  await program.answer(`tree /a ${folder}`.trim(), []);
  await program.fail("status /a", "");
  selection.value = new Set(selected);
  return { program, openFolder, ...(await import("./cmd.ts")), ...(await import("./toast.ts")) };
}

test.each([
  ["update", "git", "", [], "update /a"],
  ["update", "git", "src", [], "update_paths /a src"],
  ["update", "git", "src", ["src/y", "src/x"], "update_paths /a src/y,src/x"],
  ["delete", "git", "", ["x"], "remove_files /a x"],
  ["ignore", "git", "src", ["src/x"], "ignore /a *.log"],
  ["ignore", "svn", "src", ["src/x"], "ignore /a/src *.log"],
  ["ignore", "cvs", "", ["x"], "ignore /a *.log"],
] as const)("%s in a %s folder %j with %j selected sends %j", async (id, kind, folder, selected, call) => {
  const { program, cmd } = await open(kind, folder, [...selected]);
  program.prompt.mockReturnValue("*.log");
  cmd(id);
  await settle();
  expect(program.waiting()).toEqual([call]);
});

test.each(["revert", "delete", "forget", "ignore"] as const)("Cancel stops %s", async (id) => {
  const { program, cmd } = await open("git", "", ["x"]);
  program.confirm.mockResolvedValue(false);
  program.prompt.mockReturnValue(null);
  cmd(id);
  await settle();
  expect(program.waiting()).toEqual([]);
});

test("a revert takes what was asked about, whatever is opened during the question", async () => {
  const { program, cmd, openFolder } = await open("git", "", ["x"]);
  cmd("revert");
  openFolder(repo("b"), "docs");
  await settle();
  expect(program.waiting()).toContain("revert /a x");
});

test("the page is busy until every run has ended, and refreshes after a failure too", async () => {
  const { program, cmd, toast } = await open("git", "");
  const { busy } = await import("./runs.ts");
  cmd("update");
  cmd("push");
  cmd("push");

  await program.fail("update /a", "Conflict.");
  expect(toast.value).toEqual({ ok: false, text: "Conflict." });
  expect(program.waiting()).toContain("status /a");
  await program.answer("push /a", "Counting\nSent.\n");
  expect([toast.value?.text, busy.value]).toEqual(["Sent.", true]);
  await program.answer("push /a", " \n");
  expect([toast.value?.text, busy.value]).toEqual(["Push done.", false]);
});

test("a failed copy or removal from the list is reported as a failure", async () => {
  const { program, cmd, toast } = await open("git", "");
  vi.stubGlobal("navigator", { clipboard: { writeText: () => Promise.reject(new Error("Not allowed.")) } });
  cmd("copy");
  cmd("forget");
  await settle();
  expect(toast.value).toEqual({ ok: false, text: "Not allowed." });
  await program.fail("remove_repo /a", "Disk full.");
  expect(toast.value).toEqual({ ok: false, text: "Disk full." });
});
