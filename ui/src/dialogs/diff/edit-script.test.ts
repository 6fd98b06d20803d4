import { expect, test } from "vitest";
import { editScript } from "./edit-script.ts";
import { plainEditScript } from "./plain-search.ts";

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
