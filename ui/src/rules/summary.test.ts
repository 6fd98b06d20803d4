import { expect, test } from "vitest";
import { countStates, countsText, summarize } from "./summary.ts";

const counts = (states: string[]) => countStates(states.map((state) => ({ path: "", state })));
const howToFix = "a conflict: open it, keep the right lines, then right-click > Conflict fixed.";
const leftOut = "not part of the project (left out unless you add them: right-click > Add).";

test.each([
  [[], "ok", "Everything is saved.", ""],
  [["untracked"], "ok", "Everything is saved.", `1 new file is ${leftOut}`],
  [
    ["outdated", "outdated"],
    "ok",
    "Everything is saved. 2 newer files are waiting on the server - press Get latest.",
    "",
  ],
  [["added", "missing"], "warn", "You changed 2 files that are not saved in the project yet.", ""],
  [
    ["modified", "untracked", "untracked", "outdated"],
    "warn",
    "You changed 1 file that is not saved in the project yet. 1 newer file is waiting on the server - press Get latest.",
    `2 new files are ${leftOut}`,
  ],
  [["conflict", "modified", "outdated"], "bad", `1 file has ${howToFix}`, ""],
  [["conflict", "conflict"], "bad", `2 files have ${howToFix}`, ""],
])("the summary of %j", (states, tone, sentence, note) => {
  expect(summarize(counts(states))).toEqual({ tone, sentence, note, hasOwnChanges: tone !== "ok" });
});

test.each([
  [[], "Everything up to date"],
  [["modified", "untracked", "modified", "Locked"], "2 modified, 1 not versioned, 1 locked"],
])("the status bar counts %j as %j", (states, text) => {
  expect(countsText(counts(states))).toBe(text);
});
