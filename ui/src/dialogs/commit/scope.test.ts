import { expect, test } from "vitest";
import { changesInScope } from "./scope.ts";

const all = ["src/a.c", "src/lib/b.c", "srcx/c.c", "top", "top.txt"];
const changes = [
  ...all.map((path) => ({ path, state: "modified" })),
  { path: "src/newer.c", state: "outdated" },
];

test.each([
  [[], all],
  [["top", ""], all],
  [["src"], ["src/a.c", "src/lib/b.c"]],
  [["src/"], ["src/a.c", "src/lib/b.c"]],
  [
    ["top", "src/lib"],
    ["src/lib/b.c", "top"],
  ],
  [["lib"], []],
])("the scope %j takes %j", (scope, paths) => {
  expect(changesInScope(changes, scope).map(({ path }) => path)).toEqual(paths);
});
