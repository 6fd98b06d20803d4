import { expect, test } from "vitest";
import { allTools, simpleTools, type Tool } from "./toolbar.ts";

const none = { open: false, central: false, anySelected: false, fileSelected: false };
const enabled = (groups: Tool[][]) =>
  groups
    .flat()
    .flatMap((tool) => (tool.enabled ? tool.id : []))
    .join(" ");

test.each([
  [none, "settings", "checkout settings"],
  [
    { ...none, open: true, central: true },
    "update commit mods log settings",
    "checkout update commit mods diff log branch switch merge browse settings",
  ],
  [
    { ...none, open: true, anySelected: true, fileSelected: true },
    "update commit push mods log revert settings",
    "checkout update commit push mods diff log blame revert add branch switch merge browse settings",
  ],
])("enabled for %j", (context, simple, all) => {
  expect(enabled(simpleTools(context))).toBe(simple);
  expect(enabled(allTools(context))).toBe(all);
});
