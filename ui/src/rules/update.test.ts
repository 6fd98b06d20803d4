import { expect, test } from "vitest";
import { isCheckDue, isNewer, updateType } from "./update.ts";

test("only the first three parts of a version count, and only as numbers", () => {
  const newer = ["0.9.1", "0.10.0", "1.0", "r1.9.1"];
  const others = ["0.9.0", "0.9.0.5", "0.8.12", "r1.0.0", ""];
  expect([...newer, ...others].filter((version) => isNewer(version, "0.9.0"))).toEqual(newer);
});

const hour = 3_600_000;
test.each([
  [null, null, true],
  [`${90 * hour}`, null, false],
  [`${90 * hour}`, "0.9.1", true],
  [`${76 * hour}`, null, true],
  ["soon", null, true],
])("at hour 100, last checked at %s and knowing of %s, a check is due: %s", (last, known, due) => {
  expect(isCheckDue(100 * hour, last, known)).toBe(due);
});

test.each([
  ["deb", "Android", "deb"],
  ["page", "ANDROID 14", "apk"],
  ["page", "Linux", "appimage"],
])("the kind %s on %s asks for %s", (kind, userAgent, type) => {
  expect(updateType(kind, userAgent)).toBe(type);
});
