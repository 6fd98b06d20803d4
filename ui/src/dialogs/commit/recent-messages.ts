import { readPreference, writePreference } from "../../bridge/preferences.ts";

const limit = 15;

/** The last commit messages, newest first. */
export function recentMessages(): string[] {
  try {
    const stored: unknown = JSON.parse(readPreference("pelko-recent-messages") ?? "[]");
    return Array.isArray(stored) ? stored.filter((message) => typeof message === "string") : [];
  } catch {
    return [];
  }
}

export function rememberMessage(message: string): void {
  const others = recentMessages().filter((other) => other !== message);
  writePreference("pelko-recent-messages", JSON.stringify([message, ...others].slice(0, limit)));
}
