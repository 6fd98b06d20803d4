import type { Change } from "../../bridge/records.ts";
import { toggled } from "../../rules/selection.ts";

/**
 * Which changes are ticked: a rule for versioned files, one for unversioned files, and the user's
 * exceptions to them. Unlike a set of every ticked path, it costs no more in a long list than in a short one.
 */
export interface Ticks {
  versioned: boolean;
  unversioned: boolean;
  exceptions: ReadonlySet<Change>;
}

/** The rows that the dialog lists. A hidden row keeps its tick, but is neither counted nor committed. */
export interface Listed {
  rows: readonly Change[];
  versionedCount: number;
  withUnversioned: boolean;
}

export const defaultTicks: Ticks = { versioned: true, unversioned: false, exceptions: new Set() };

export const isUnversioned = (change: Change) => change.state === "untracked";

export function listChanges(changes: readonly Change[], withUnversioned: boolean): Listed {
  const versioned = changes.filter((change) => !isUnversioned(change));
  return { rows: withUnversioned ? changes : versioned, versionedCount: versioned.length, withUnversioned };
}

export function isTicked(ticks: Ticks, change: Change): boolean {
  const byRule = isUnversioned(change) ? ticks.unversioned : ticks.versioned;
  return byRule !== ticks.exceptions.has(change);
}

export function countTicked(ticks: Ticks, { rows, versionedCount, withUnversioned }: Listed): number {
  let count = (ticks.versioned ? versionedCount : 0) + (ticks.unversioned ? rows.length - versionedCount : 0);
  for (const change of ticks.exceptions) {
    if (withUnversioned || !isUnversioned(change)) count += isTicked(ticks, change) ? 1 : -1;
  }
  return count;
}

export function toggleOne(ticks: Ticks, change: Change): Ticks {
  return { ...ticks, exceptions: toggled(ticks.exceptions, change) };
}

/** Ticks exactly the listed rows, or nothing at all when they are all ticked already. */
export function toggleAll(ticks: Ticks, listed: Listed): Ticks {
  const tick = countTicked(ticks, listed) < listed.rows.length;
  return { versioned: tick, unversioned: tick && listed.withUnversioned, exceptions: new Set() };
}
