import { expect, test } from "vitest";
import { type DiffRow, diffRows, foldContext } from "./diff-rows.ts";

const brief = ({ kind, left, ln, right, rn }: DiffRow) =>
  `${kind} ${ln ?? ""}${left ?? "_"} ${rn ?? ""}${right ?? "_"}`;
const numbered = (count: number) =>
  Array.from({ length: count }, (_, index) => `line ${index + 1}\n`).join("");

test.each([
  ["two empty texts", "", "", []],
  ["line ends and a last line feed", "A\r\nB\r\n", "A\nB", ["same 1A 1A", "same 2B 2B"]],
  ["a lone carriage return", "A\r", "A", ["change 1A\r 1A"]],
  ["an empty last line", "A\n", "A\n\n", ["same 1A 1A", "add _ 2"]],
  ["a new file", "", "A\nB", ["add _ 1A", "add _ 2B"]],
  ["swapped lines", "A\nB", "B\nA", ["del 1A _", "same 2B 1B", "add _ 2A"]],
  [
    "three lines replaced by one",
    "A\nB\nC\nZ",
    "X\nZ",
    ["change 1A 1X", "del 2B _", "del 3C _", "same 4Z 2Z"],
  ],
  ["one line replaced by two", "A\nZ", "X\nY\nZ", ["change 1A 1X", "add _ 2Y", "same 2Z 3Z"]],
])("rows for %s", (_, committed, working, rows) => {
  expect(diffRows(committed, working).map(brief)).toEqual(rows);
});

test("beyond 40,000 lines together, lines pair by position", () => {
  const secondRow = (committedLines: number) =>
    diffRows(numbered(committedLines), `new\n${numbered(19_999)}`)[1];
  expect(secondRow(20_000)).toMatchObject({ kind: "same", ln: 1, rn: 2 });
  expect(secondRow(20_001)).toMatchObject({ kind: "change", ln: 2, rn: 2 });
});

test.each([
  [[], [-20]],
  [[1], [1, 2, 3, 4, -16]],
  [[10], [-6, 7, 8, 9, 10, 11, 12, 13, -7]],
  [
    [12, 20],
    [-8, 9, 10, 11, 12, 13, 14, 15, -1, 17, 18, 19, 20],
  ],
])("of 20 lines with %j changed, these are shown or (negative) folded: %j", (changed, shown) => {
  const working = changed.reduce((text, line) => text.replace(`line ${line}\n`, "changed\n"), numbered(20));
  const entries = foldContext(diffRows(numbered(20), working), 3);
  expect(entries.map((entry) => ("skip" in entry ? -entry.skip : entry.ln))).toEqual(shown);
});
