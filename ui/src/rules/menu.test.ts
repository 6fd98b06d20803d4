import { expect, test } from "vitest";
import { type MenuContext, menuCorner, menuGroups } from "./menu.ts";

const ids = (context: MenuContext) => menuGroups(context).map((group) => group.map(({ id }) => id).join(" "));

test.each([
  [1, { dir: false, state: "modified" }, "diff log mods blame browse", "revert delete"],
  [1, { dir: false, state: "added" }, "diff log mods browse", "revert delete"],
  [1, { dir: false, state: "conflict" }, "diff log mods blame browse", "revert delete resolve"],
  [1, { dir: false, state: "untracked" }, "log mods browse", "add ignore"],
  [1, { dir: true, state: "normal" }, "log mods browse", "revert delete"],
  [2, undefined, "log mods browse", "revert add delete resolve"],
])("with %i selected, %j", (selectedCount, one, reading, changing) => {
  expect(ids({ central: false, selectedCount, one })).toEqual([
    "update commit push",
    reading,
    changing,
    "branch switch merge patch",
    "copy refresh",
  ]);
});

test("with nothing selected in a central project", () => {
  expect(ids({ central: true, selectedCount: 0 })).toEqual([
    "update commit",
    "log mods browse",
    "branch switch merge patch",
    "copy refresh forget",
  ]);
});

test.each([
  [{ x: 300, y: 100 }, 800, { x: 300, y: 100 }],
  [{ x: 990, y: 700 }, 800, { x: 760, y: 240 }],
  [{ x: 2, y: 300 }, 480, { x: 8, y: 8 }],
])("asked for at %j in a window of 1000 x %i, it stands at %j", (pointer, height, corner) => {
  expect(menuCorner(pointer, 1000, height)).toEqual(corner);
});
