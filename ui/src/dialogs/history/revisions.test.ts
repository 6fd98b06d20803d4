import { expect, test } from "vitest";
import { matchesSearch, revisionOf, shortId } from "./revisions.ts";

test.each([
  ["", true],
  ["FIX", true],
  ["ann", true],
  ["C0FFEE", true],
  ["2024", false],
])("a search for %j matches: %s", (search, matches) => {
  expect(matchesSearch({ id: "c0ffee", author: "Ann", date: "2024", message: "A\nfix" }, search)).toBe(
    matches,
  );
});

test("only ids of more than 12 characters are shortened", () => {
  expect(["0123456789ab", "0123456789abc"].map(shortId)).toEqual(["0123456789ab", "0123456789"]);
});

test.each([
  ["cvs", "a.c 1.4", "1.4"],
  ["cvs", "my notes.txt 1.4", "1.4"],
  ["cvs", "10065A4F", "10065A4F"],
  ["bzr", "a b", "a b"],
])("for %s the id %j is the revision %j", (kind, id, revision) => {
  expect(revisionOf(id, kind)).toBe(revision);
});
