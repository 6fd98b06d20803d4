import { describe, expect, test } from "vitest";
import { entry, fakeProgram, fakeStorage, repo } from "../bridge/fakes.ts";

const [first, found, started] = [repo("first"), repo("found"), repo("started")];

async function start() {
  const program = fakeProgram();
  const page = { ...(await import("./folder.ts")), ...(await import("./projects.ts")) };
  (await import("./start-up.ts")).startUp();
  return { program, ...page };
}

test.each([
  "repos discover add",
  "repos add discover",
  "discover repos add",
  "discover add repos",
  "add repos discover",
  "add discover repos",
])("the start path is opened and every project listed when the answers come as: %s", async (order) => {
  const { program, place, projects } = await start();
  await program.answer("startup_path", "/started");
  for (const step of order.split(" ")) {
    if (step === "add") await program.answer("add_repo /started", started);
    else await program.answer(step, step === "repos" ? [first] : [first, found]);
  }
  expect(place.value).toEqual({ repo: started, folder: "" });
  expect(projects.value).toEqual([first, found, started]);
});

test.each([
  ["src/Makefile", "src", ["src/Makefile"]],
  ["src/release.2", "src/release.2", []],
  ["src/release.2/", "src/release.2", []],
  ["src/gone", "src", []],
])("the start path %s opens %s with %j selected", async (path, folder, selected) => {
  const { program, place, selection } = await start();
  await program.answer("startup_path", `/started/${path}`);
  await program.answer(`add_repo /started/${path}`, started);
  await program.answer("tree /started src", [entry("src/release.2", true), entry("src/Makefile")]);
  expect(place.value?.folder).toBe(folder);
  expect([...selection.value]).toEqual(selected);
});

test("the first project stays open when the start path is in no working copy", async () => {
  const { program, place } = await start();
  await program.answer("startup_path", "/nowhere");
  await program.fail("add_repo /nowhere", "Not a working copy.");
  await program.answer("repos", [first, found]);
  expect(place.value?.repo).toBe(first);
  expect((await import("./toast.ts")).toast.value).toEqual({ ok: false, text: "Not a working copy." });
});

test("late answers undo nothing that the user did meanwhile", async () => {
  const { program, place, projects, openFolder, forgetProject } = await start();
  openFolder(found, "docs");
  await program.answer("repos", [first, found]);
  forgetProject(first);
  await program.answer("startup_path", "/started");
  await program.answer("remove_repo /first", null);
  await program.answer("add_repo /started", started);
  await program.answer("discover", [first, found]);
  expect(place.value).toEqual({ repo: found, folder: "docs" });
  expect(projects.value).toEqual([found, started]);
});

describe("the project that was first last time", () => {
  const status = { branch: "main", changes: [] };

  test("is read before the project list comes, and shown from those answers when it is first again", async () => {
    const stored = fakeStorage({ "pelko-first-project": "/first" });
    const { program, entries, status: shown } = await start();
    expect(program.waiting().slice(0, 3)).toEqual(["tree /first", "status /first", "repos"]);
    await program.answer("tree /first", [entry("README")]);
    await program.answer("status /first", status);
    await program.answer("repos", [first, found]);
    expect(program.waiting()).not.toContain("tree /first");
    expect(program.waiting()).not.toContain("status /first");
    expect(entries.value).toEqual([entry("README")]);
    expect(shown.value).toEqual(status);
    expect(stored.get("pelko-first-project")).toBe("/first");
  });

  test("hands a failure on to the listing that takes the answer", async () => {
    fakeStorage({ "pelko-first-project": "/first" });
    const { program } = await start();
    await program.fail("tree /first", "The folder is gone.");
    await program.answer("repos", [first]);
    expect((await import("./toast.ts")).toast.value).toEqual({ ok: false, text: "The folder is gone." });
  });

  test("is asked again, not taken from before, once it is no longer first", async () => {
    const stored = fakeStorage({ "pelko-first-project": "/found" });
    const { program, openFolder } = await start();
    await program.answer("repos", [first, found]);
    expect(program.waiting()).toContain("tree /first");
    expect(stored.get("pelko-first-project")).toBe("/first");

    openFolder(found, "");
    expect(program.waiting().filter((call) => call === "tree /found")).toHaveLength(2);
  });

  test("is forgotten when no project is left", async () => {
    const stored = fakeStorage({ "pelko-first-project": "/first" });
    const { program } = await start();
    await program.answer("repos", []);
    expect(stored.has("pelko-first-project")).toBe(false);
  });
});
