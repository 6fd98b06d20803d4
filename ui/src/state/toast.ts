import { signal } from "@preact/signals";
import { messageOf } from "../bridge/failure.ts";

export const toast = signal<{ ok: boolean; text: string } | null>(null);

/** A client can print megabytes, and laying those out would freeze the window. */
const textLimit = 10_000;

let timer: ReturnType<typeof setTimeout> | undefined;

export function say(ok: boolean, text: string): void {
  toast.value = { ok, text: text.length > textLimit ? `${text.slice(0, textLimit)}...` : text };
  clearTimeout(timer);
  timer = setTimeout(() => (toast.value = null), ok ? 4500 : 9000);
}

export function sayFailure(failure: unknown): void {
  say(false, messageOf(failure));
}

/** Says how a request ended: the text that it answers, or its failure. Answers whether it succeeded. */
export async function report(request: Promise<string>): Promise<boolean> {
  try {
    say(true, await request);
    return true;
  } catch (failure) {
    sayFailure(failure);
    return false;
  }
}
