import { expect, test } from "vitest";
import { proposedName } from "./address.ts";

test.each([
  ["git", "git@example.com:group/tool.git", "tool"],
  ["git", "https://example.com/tool.git ", "tool.git "],
  ["svn", "https://example.com/repo/trunk/", "trunk"],
  ["bzr", "lp:project", "project"],
  ["hg", "", "repository"],
  ["git", "https://example.com/repo/..", "repository"],
  ["svn", "https://example.com/repo/trunk/./", "repository"],
  ["git", "https://example.com/..git", "repository"],
  ["git", "https://example.com/.. ", "repository"],
  ["git", "https://example.com/.git", "repository"],
  ["cvs", ":pserver:me@example.com:/root ..", "module"],
  ["cvs", " :pserver:me@example.com:/root  myproject ", "myproject"],
  ["cvs", " ", "module"],
])("%s %j proposes %j", (kind, address, name) => {
  expect(proposedName(kind, address)).toBe(name);
});
