import { expect, test } from "vitest";
import { type DiffRow, diffRows, foldContext } from "./diff-rows.ts";
import { plainDiffRows } from "./plain-search.ts";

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

test("rows are those of the textbook search, for generated texts", () => {
  let seed = 7;
  const below = (limit: number) => {
    seed = (seed * 48271) % 2147483647;
    return seed % limit;
  };
  const pick = <T>(...choices: T[]) => choices[below(choices.length)] as T;
  /** Lines drawn from `alphabet` words, of which the first `own` occur in this text only. */
  const drawn = (count: number, alphabet: number, own: number, side: string) =>
    Array.from({ length: count }, () => {
      const word = below(alphabet + own);
      return word < own ? `${side}${word}` : pick(`${word}`, "", " ", "\r");
    });
  /** Another text made from `lines` by removing, adding and copying about one in `every` of them. */
  const edited = (lines: string[], every = 2) =>
    lines.flatMap((line, index) =>
      below(every)
        ? [line]
        : pick([], [`new ${index}`], [line, `new ${index}`], [lines[below(lines.length)] ?? line]),
    );
  const text = (lines: string[]) =>
    lines
      .map((line) => line + pick("\n", "\r\n"))
      .join("")
      .slice(0, pick(undefined, -1));

  for (let round = 0; round < 3000; round++) {
    // Few words give many equally short scripts; lines of one side only are what the search leaves out.
    const alphabet = 1 + below(pick(3, 8, 40));
    const count = () => below(pick(5, 30, 150));
    const committed = drawn(count(), alphabet, below(pick(1, 5, 40)), "old ");
    const working = round % 3 ? drawn(count(), alphabet, below(pick(1, 5, 40)), "new ") : edited(committed);
    const [a, b] = [text(committed), text(working)];
    expect(diffRows(a, b), `${JSON.stringify(a)} against ${JSON.stringify(b)}`).toEqual(plainDiffRows(a, b));
  }
  for (const size of [2000, 15_000]) {
    const committed = numbered(size).split("\n");
    const [a, b] = [text(committed), text(edited(committed, 60))];
    expect(diffRows(a, b)).toEqual(plainDiffRows(a, b));
  }
});
