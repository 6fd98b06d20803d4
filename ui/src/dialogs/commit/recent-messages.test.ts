import { expect, test } from "vitest";
import { fakeStorage } from "../../bridge/fakes.ts";
import { recentMessages, rememberMessage } from "./recent-messages.ts";

const fifteen = [..."abcdefghijklmno"];

test.each([
  ['["Tidy","Fix","Fix "]', ["Fix", "Tidy", "Fix "]],
  [JSON.stringify(fifteen), ["Fix", ...fifteen.slice(0, 14)]],
  ["not JSON", ["Fix"]],
  ['{"a":1}', ["Fix"]],
  ['[1,"Tidy"]', ["Fix", "Tidy"]],
])('committing "Fix" turns %s into %j', (stored, expected) => {
  fakeStorage({ "pelko-recent-messages": stored });
  rememberMessage("Fix");
  expect(recentMessages()).toEqual(expected);
});
