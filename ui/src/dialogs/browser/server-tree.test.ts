import { expect, test } from "vitest";
import { entry, settle } from "../../bridge/fakes.ts";
import { createServerTree } from "./server-tree.ts";

test("a folder is listed once, when it is first opened, and again only after a failure", async () => {
  const [src, broken, file] = [entry("src", true), entry("broken", true), entry("top.txt")];
  const asked: string[] = [];
  const tree = createServerTree(async (folder) => {
    asked.push(folder);
    if (folder === "broken") throw new Error("No access.");
    return folder ? [entry("src/a.c")] : [src, broken, file];
  });
  const toggle = async (...entries: (typeof src)[]) => {
    entries.forEach(tree.toggle);
    await settle();
    return tree.rows.value.map(({ node, depth }) => `${depth} ${node.name}`);
  };

  expect(await toggle(src, src, src, file)).toEqual(["0 src", "1 a.c", "0 broken", "0 top.txt"]);
  expect(await toggle(src, broken)).toEqual(["0 src", "0 broken", "0 top.txt"]);
  expect(tree.error.value).toBe("No access.");
  await toggle(src, broken, broken);
  expect(asked).toEqual(["", "src", "broken", "broken"]);
});
