// The line difference written as plainly as it can be, for the tests to hold the fast one to.
import type { DiffRow } from "./diff-rows.ts";
import type { Edit } from "./edit-script.ts";

/** The textbook form of the search, which keeps a copy of its whole state for every pass. */
export function plainEditScript(a: readonly string[], b: readonly string[]): Edit[] {
  const stepsDown = (v: Map<number, number>, k: number, d: number) =>
    k === -d || (k !== d && (v.get(k - 1) ?? -1) < (v.get(k + 1) ?? -1));

  const v = new Map([[1, 0]]);
  const trace: Map<number, number>[] = [];
  for (let d = 0, done = false; !done; d++) {
    trace.push(new Map(v));
    for (let k = -d; k <= d && !done; k += 2) {
      let x = stepsDown(v, k, d) ? (v.get(k + 1) ?? 0) : (v.get(k - 1) ?? 0) + 1;
      while (x < a.length && x - k < b.length && a[x] === b[x - k]) x++;
      v.set(k, x);
      done = x >= a.length && x - k >= b.length;
    }
  }

  const script: Edit[] = [];
  let [x, y] = [a.length, b.length];
  for (const [d, before] of [...trace.entries()].slice(1).reverse()) {
    const previous = x - y + (stepsDown(before, x - y, d) ? 1 : -1);
    const px = before.get(previous) ?? 0;
    for (; x > px && y > px - previous; y--) script.push(["=", --x]);
    script.push(x === px ? ["+", --y] : ["-", --x]);
  }
  for (; x > 0 && y > 0; y--) script.push(["=", --x]);
  return script.reverse();
}

/** The rows, read from the textbook script run by run, for texts short enough to be searched. */
export function plainDiffRows(committedText: string, workingText: string): DiffRow[] {
  const lines = (text: string) => {
    const pieces = text.replaceAll("\r\n", "\n").split("\n");
    return pieces.at(-1) === "" ? pieces.slice(0, -1) : pieces;
  };
  const [committed, working] = [lines(committedText), lines(workingText)];
  const rows: DiffRow[] = [];
  let removed: number[] = [];
  let inserted: number[] = [];
  const endRun = () => {
    for (let i = 0; i < Math.max(removed.length, inserted.length); i++) {
      const [x, y] = [removed[i], inserted[i]];
      const [left, right] = [committed[x ?? -1] ?? null, working[y ?? -1] ?? null];
      const kind = left === null ? "add" : right === null ? "del" : "change";
      rows.push({
        kind,
        left,
        right,
        ln: x === undefined ? null : x + 1,
        rn: y === undefined ? null : y + 1,
      });
    }
    [removed, inserted] = [[], []];
  };

  let [x, y] = [0, 0];
  for (const [operation] of plainEditScript(committed, working)) {
    if (operation === "-") removed.push(x++);
    if (operation === "+") inserted.push(y++);
    if (operation !== "=") continue;
    endRun();
    rows.push({ kind: "same", left: committed[x] ?? null, right: working[y] ?? null, ln: ++x, rn: ++y });
  }
  endRun();
  return rows;
}
