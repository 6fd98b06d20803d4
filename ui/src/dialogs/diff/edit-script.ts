/**
 * Myers' greedy line difference. x counts committed lines and y working lines; diagonal k holds the points
 * with x - y = k, and pass d finds how far each diagonal can be followed with d removals and insertions.
 *
 * Of each pass only one bit per diagonal is kept, which says whether it was entered by an insertion.
 * That gives the steps of the shortest path; the kept lines between them are found by walking it again.
 * Two texts of 20,000 lines with nothing in common, the worst case of the whole search, take 50 MB.
 */

/** "=" and "-" name a committed line, "+" a working line. */
export type Edit = readonly [operation: "=" | "-" | "+", index: number];

export function editScript(committed: readonly string[], working: readonly string[]): Edit[] {
  const numbers = new Map<string, number>();
  return scriptOf(numbered(committed, numbers), numbered(working, numbers));
}

/**
 * The lines that the edit script keeps, as pairs of a committed and a working index, one after the other.
 *
 * A line that occurs on one side only can never be kept, so the search runs without such lines, and two texts
 * with nothing in common need none. Of the equally short scripts it still finds the one that the whole search
 * finds, which the tests hold it to on generated texts.
 */
export function keptLines(committed: readonly string[], working: readonly string[]): Int32Array {
  const numbers = new Map<string, number>();
  const a = numbered(committed, numbers);
  const b = numbered(working, numbers);
  const sides = new Uint8Array(numbers.size);
  for (const number of a) sides[number] = 1;
  for (const number of b) sides[number] = (sides[number] as number) | 2;
  const sharedA = a.map((_, index) => index).filter((index) => sides[a[index] as number] === 3);
  const sharedB = b.map((_, index) => index).filter((index) => sides[b[index] as number] === 3);

  const kept: number[] = [];
  let x = 0;
  let y = 0;
  const script = scriptOf(
    sharedA.map((index) => a[index] as number),
    sharedB.map((index) => b[index] as number),
  );
  for (const [operation] of script) {
    if (operation === "=") kept.push(sharedA[x] as number, sharedB[y] as number);
    if (operation !== "+") x++;
    if (operation !== "-") y++;
  }
  return Int32Array.from(kept);
}

function scriptOf(a: Int32Array, b: Int32Array): Edit[] {
  const script: Edit[] = [];
  let x = 0;
  let y = 0;
  const keepEqualLines = () => {
    for (; x < a.length && a[x] === b[y]; y++) script.push(["=", x++]);
  };
  keepEqualLines();
  for (const isInsertion of traceBack(search(a, b), a.length, b.length)) {
    script.push(isInsertion ? ["+", y++] : ["-", x++]);
    keepEqualLines();
  }
  return script;
}

/** Equal lines get equal numbers, which compare faster than texts. */
function numbered(lines: readonly string[], numbers: Map<string, number>): Int32Array {
  return Int32Array.from(lines, (line) => {
    const number = numbers.get(line) ?? numbers.size;
    numbers.set(line, number);
    return number;
  });
}

// No path is longer than n + m steps, so a pass leaves out the diagonals too far from the last one, n - m.
const lowestDiagonal = (d: number, m: number) => Math.max(-d, d - 2 * m);
const highestDiagonal = (d: number, n: number) => Math.min(d, 2 * n - d);

/** The bits of every pass, up to the one that reaches the end of both texts. */
function search(a: Int32Array, b: Int32Array): Uint8Array[] {
  const n = a.length;
  const m = b.length;
  // The furthest x on diagonal k stands at k + m + 1; -1 where no pass has been.
  const furthest = new Int32Array(n + m + 3).fill(-1);
  furthest[m + 2] = 0;
  const passes: Uint8Array[] = [];
  const lastDiagonal = n + 1;
  while ((furthest[lastDiagonal] as number) < n) {
    passes.push(runPass(passes.length, a, b, furthest));
  }
  return passes;
}

function runPass(d: number, a: Int32Array, b: Int32Array, furthest: Int32Array): Uint8Array {
  const n = a.length;
  const m = b.length;
  const lowest = lowestDiagonal(d, m);
  const highest = highestDiagonal(d, n);
  const insertions = new Uint8Array(((highest - lowest) >> 4) + 1);
  for (let k = lowest, bit = 0; k <= highest; k += 2, bit++) {
    const beforeRemoval = furthest[k + m] as number;
    const beforeInsertion = furthest[k + m + 2] as number;
    let x = beforeRemoval + 1;
    // On a tie the step is a removal.
    if (beforeRemoval < beforeInsertion) {
      x = beforeInsertion;
      insertions[bit >> 3] = (insertions[bit >> 3] as number) | (1 << (bit & 7));
    }
    while (x < n && x - k < m && a[x] === b[x - k]) x++;
    furthest[k + m + 1] = x;
  }
  return insertions;
}

/** The steps of the shortest path from its start: true for an insertion, false for a removal. */
function traceBack(passes: Uint8Array[], n: number, m: number): boolean[] {
  const steps: boolean[] = [];
  let k = n - m;
  for (let d = passes.length - 1; d > 0; d--) {
    const bit = (k - lowestDiagonal(d, m)) >> 1;
    const isInsertion = ((passes[d]?.[bit >> 3] as number) & (1 << (bit & 7))) !== 0;
    steps.push(isInsertion);
    k += isInsertion ? 1 : -1;
  }
  return steps.reverse();
}
