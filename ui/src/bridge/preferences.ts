/** The page's preferences, in local storage. The page works without them, so failures are dropped. */

type Key =
  | "qm-simple"
  | "pelko-recent-messages"
  | "pelko.diff.tandrelview"
  | "qm-update-checked"
  | "qm-update-new"
  | "qm-update-skip"
  | "pelko-text-font"
  | "pelko-first-project";

export function readPreference(key: Key): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** Null removes the preference. */
export function writePreference(key: Key, value: string | null): void {
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {}
}
