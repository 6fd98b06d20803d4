import type { Change } from "../bridge/records.ts";
import { stateLabel } from "./states.ts";
import { counted } from "./text.ts";

/** The number of changes in each state, the states in the order of their first appearance. */
export type StateCounts = ReadonlyMap<string, number>;

export interface Summary {
  tone: "ok" | "warn" | "bad";
  sentence: string;
  /** About new files; empty when there are none. */
  note: string;
  hasOwnChanges: boolean;
}

export function countStates(changes: readonly Change[]): StateCounts {
  const counts = new Map<string, number>();
  for (const { state } of changes) counts.set(state, (counts.get(state) ?? 0) + 1);
  return counts;
}

/** What the status bar says: "2 modified, 1 not versioned". */
export function countsText(counts: StateCounts): string {
  const parts = [...counts].map(([state, count]) => `${count} ${stateLabel(state).toLowerCase()}`);
  return parts.join(", ") || "Everything up to date";
}

/** What the summary bar says; without counts, the status is still being read. */
export function summarize(counts: StateCounts | null): Summary {
  if (!counts) return { tone: "ok", sentence: "Reading your project...", note: "", hasOwnChanges: false };

  const conflicts = counts.get("conflict") ?? 0;
  const fresh = counts.get("untracked") ?? 0;
  const newer = counts.get("outdated") ?? 0;
  const own = [...counts.values()].reduce((sum, count) => sum + count, 0) - fresh - newer;
  return {
    tone: conflicts ? "bad" : own ? "warn" : "ok",
    sentence: conflicts ? conflictSentence(conflicts) : ownSentence(own) + newerSentence(newer),
    note: newFilesNote(fresh),
    hasOwnChanges: own > 0,
  };
}

function conflictSentence(count: number): string {
  const files = counted(count, "file has", "files have");
  return `${files} a conflict: open it, keep the right lines, then right-click > Conflict fixed.`;
}

function ownSentence(count: number): string {
  if (count === 0) return "Everything is saved.";
  return `You changed ${counted(count, "file that is", "files that are")} not saved in the project yet.`;
}

function newerSentence(count: number): string {
  if (count === 0) return "";
  return ` ${counted(count, "newer file is", "newer files are")} waiting on the server - press Get latest.`;
}

function newFilesNote(count: number): string {
  if (count === 0) return "";
  const files = counted(count, "new file is", "new files are");
  return `${files} not part of the project (left out unless you add them: right-click > Add).`;
}
