import { setTimeout as pause } from "node:timers/promises";

type Falsy = false | 0 | "" | null | undefined;

/** Asks until the answer is truthy, and gives it. A probe that throws is asked again, for up to a minute. */
export async function waitFor<Value>(
  what: string,
  probe: () => Value | Falsy | Promise<Value | Falsy>,
): Promise<Value> {
  const deadline = Date.now() + 60_000;
  for (;;) {
    let cause: unknown;
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      cause = error;
    }
    if (Date.now() > deadline) throw new Error(`Gave up waiting for ${what}`, { cause });
    await pause(25);
  }
}
