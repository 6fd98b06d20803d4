import { expect, test } from "vitest";
import { blameHue } from "./blame-hue.ts";

test.each([
  ["", 0],
  ["abc", 234],
  ["1.2", 325],
  ["😀", 0xd83d % 360],
])("%j has the hue %i", (revision, hue) => {
  expect(blameHue(revision)).toBe(hue);
});
