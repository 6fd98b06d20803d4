import { expect, test } from "vitest";
import { type Edit, editScript } from "./edit-script.ts";

/** The textbook form, which keeps a copy of its whole state for every pass. */
function plainEditScript(a: string[], b: string[]): Edit[] {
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

test("gives the textbook's script, ties included, for random texts", () => {
  let seed = 1;
  const below = (limit: number) => {
    seed = (seed * 48271) % 2147483647;
    return seed % limit;
  };
  const text = (alphabet: number) => Array.from({ length: below(1 + below(70)) }, () => `${below(alphabet)}`);

  for (let round = 0; round < 4000; round++) {
    // Few different lines give many equally short scripts; many give texts with little in common.
    const alphabet = 1 + below(round % 2 ? 4 : 60);
    const [a, b] = [text(alphabet), text(alphabet)];
    expect(editScript(a, b).join(" "), `${a} against ${b}`).toBe(plainEditScript(a, b).join(" "));
  }
});

test("two unlike texts of 20,000 lines take under 256 MB", () => {
  const lines = (side: string) => Array.from({ length: 20_000 }, (_, index) => `${side} ${index}`);
  const peakKilobytes = () => process.resourceUsage().maxRSS;

  const before = peakKilobytes();
  expect(editScript(lines("old"), lines("new"))).toHaveLength(40_000);
  expect(peakKilobytes() - before).toBeLessThan(256 * 1024);
});
