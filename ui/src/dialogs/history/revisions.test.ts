import { expect, test } from "vitest";
import { matchesSearch, revisionLabels, revisionOf } from "./revisions.ts";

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

test.each([
  ["ids of at most 12 characters stand whole", ["0123456789ab", "c0ffee"], ["0123456789ab", "c0ffee"]],
  ["longer ids are cut to 10", ["0123456789abc", "fedcba9876543210"], ["0123456789", "fedcba9876"]],
  [
    "ids that share their first 10 stand whole",
    ["0123456789abc", "0123456789xyz", "fedcba9876543210"],
    ["0123456789abc", "0123456789xyz", "fedcba9876"],
  ],
  [
    "a CVS id stands whole",
    ["src/parser.c 1.12", "src/parser.c 1.11", "src/parser.h 1.2"],
    ["src/parser.c 1.12", "src/parser.c 1.11", "src/parser.h 1.2"],
  ],
])("%s", (_, ids, labels) => {
  const named = revisionLabels(ids);
  expect(ids.map((id) => named.get(id))).toEqual(labels);
});

test.each([
  ["cvs", "a.c 1.4", "1.4"],
  ["cvs", "my notes.txt 1.4", "1.4"],
  ["cvs", "10065A4F", "10065A4F"],
  ["bzr", "a b", "a b"],
])("for %s the id %j is the revision %j", (kind, id, revision) => {
  expect(revisionOf(id, kind)).toBe(revision);
});
