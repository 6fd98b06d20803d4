import { expect, test } from "vitest";
import { countTicked, defaultTicks, isTicked, listChanges, toggleAll, toggleOne } from "./ticks.ts";

const changes = [
  { path: "edited", state: "modified" },
  { path: "new", state: "untracked" },
  { path: "clash", state: "conflict" },
];

// A step clicks a file's box or "All", or hides or shows the unversioned files.
test.each([
  [[], ["edited", "clash"]],
  [
    ["edited", "new"],
    ["new", "clash"],
  ],
  [
    ["new", "hide"],
    ["edited", "clash"],
  ],
  [
    ["new", "hide", "show"],
    ["edited", "new", "clash"],
  ],
  [["All"], ["edited", "new", "clash"]],
  [
    ["All", "new"],
    ["edited", "clash"],
  ],
  [
    ["All", "hide"],
    ["edited", "clash"],
  ],
  [["All", "All", "clash"], ["clash"]],
  [["new", "hide", "All", "show"], []],
  [
    ["new", "edited", "hide", "All", "show"],
    ["edited", "clash"],
  ],
])("after %j, %j would be committed", (steps, committed) => {
  let ticks = defaultTicks;
  let listed = listChanges(changes, true);
  for (const step of steps) {
    const change = changes.find(({ path }) => path === step);
    if (change) ticks = toggleOne(ticks, change);
    else if (step === "All") ticks = toggleAll(ticks, listed);
    else listed = listChanges(changes, step === "show");
  }
  expect(listed.rows.filter((row) => isTicked(ticks, row)).map(({ path }) => path)).toEqual(committed);
  expect(countTicked(ticks, listed)).toBe(committed.length);
});
