import { expect, onTestFinished, test, vi } from "vitest";
import { say, toast } from "./toast.ts";

test.each([
  [true, 4500],
  [false, 9000],
])("a toast with ok %s gets its full %i ms, whatever came before", (ok, time) => {
  vi.useFakeTimers();
  onTestFinished(() => void vi.useRealTimers());
  say(true, "earlier");
  vi.advanceTimersByTime(4000);
  say(ok, "later");
  vi.advanceTimersByTime(time - 1);
  expect(toast.value?.text).toBe("later");
  vi.advanceTimersByTime(1);
  expect(toast.value).toBeNull();
});
