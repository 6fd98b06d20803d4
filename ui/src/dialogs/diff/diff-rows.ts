import { keptLines } from "./edit-script.ts";

export interface DiffRow {
  kind: "same" | "add" | "del" | "change";
  left: string | null;
  right: string | null;
  /** Line numbers count from 1. */
  ln: number | null;
  rn: number | null;
}

/** Stands for a stretch of unchanged rows. */
export interface Folded {
  skip: number;
}

/** Beyond this many lines in both texts together, the search takes too long and lines pair by position. */
const searchLimit = 40_000;

export function diffRows(committedText: string, workingText: string): DiffRow[] {
  return rowsAround(committedText, workingText, linesToKeep(committedText, workingText));
}

/** The lines that the rows keep side by side, as `keptLines` gives them: none where lines pair by position. */
export function linesToKeep(committedText: string, workingText: string): Int32Array {
  const committed = splitLines(committedText);
  const working = splitLines(workingText);
  return committed.length + working.length <= searchLimit ? keptLines(committed, working) : new Int32Array();
}

/** The rows of the texts, with the kept lines side by side and those between them paired first with first. */
export function rowsAround(committedText: string, workingText: string, kept: Int32Array): DiffRow[] {
  const committed = splitLines(committedText);
  const working = splitLines(workingText);
  const rows: DiffRow[] = [];
  let x = 0;
  let y = 0;

  /** Sets the next lines of both texts side by side, first with first. */
  const pair = (leftCount: number, rightCount: number) => {
    for (let i = 0; i < Math.max(leftCount, rightCount); i++) {
      const left = i < leftCount ? (committed[x++] ?? null) : null;
      const right = i < rightCount ? (working[y++] ?? null) : null;
      rows.push({
        kind: kindOf(left, right),
        left,
        right,
        ln: left === null ? null : x,
        rn: right === null ? null : y,
      });
    }
  };

  for (let i = 0; i < kept.length; i += 2) {
    pair((kept[i] as number) - x, (kept[i + 1] as number) - y);
    pair(1, 1);
  }
  pair(committed.length - x, working.length - y);
  return rows;
}

function splitLines(text: string): string[] {
  const lines = text.split(/\r?\n/);
  if (lines.at(-1) === "") lines.pop();
  return lines;
}

function kindOf(left: string | null, right: string | null): DiffRow["kind"] {
  if (left === null) return "add";
  if (right === null) return "del";
  return left === right ? "same" : "change";
}

/** The changed rows with `context` rows around each; the rest is folded. */
export function foldContext(rows: readonly DiffRow[], context: number): (DiffRow | Folded)[] {
  const shown = new Uint8Array(rows.length);
  rows.forEach(({ kind }, index) => {
    if (kind !== "same") shown.fill(1, Math.max(0, index - context), index + context + 1);
  });

  const entries: (DiffRow | Folded)[] = [];
  rows.forEach((row, index) => {
    const last = entries.at(-1);
    if (shown[index]) entries.push(row);
    else if (last && "skip" in last) last.skip++;
    else entries.push({ skip: 1 });
  });
  return entries;
}
