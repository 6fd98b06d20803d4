import { expect, test } from "vitest";
import { patchForPath, patchLineClass } from "./patch.ts";

test("file headers are not styled as changed lines", () => {
  const lines = ["--- a", "+++ b", "@@ -1 +1 @@", "-old", "+new", " kept"];
  expect(lines.map(patchLineClass)).toEqual([undefined, undefined, "hunk", "del", "add", undefined]);
});

test.each(["diff --git", "Index:", "=== modified file"])("a patch is cut at %j", (header) => {
  const section = (path: string) => `${header} ${path}\n+${header} in a line\n-old`;
  const patch = ["A message", section("one.c"), section("two.c"), section("three.c")].join("\n");
  expect(patchForPath(patch, "two.c")).toBe(section("two.c"));
});
