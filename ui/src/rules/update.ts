const day = 86_400_000;

/** Once a day, but at every start while a newer version is known. Takes the stored texts. */
export function isCheckDue(now: number, lastCheck: string | null, knownNewer: string | null): boolean {
  const checkedToday = now - Number(lastCheck) < day;
  return !checkedToday || Boolean(knownNewer);
}

/** Compares the first three dotted parts; one that is missing or not a number counts as 0. */
export function isNewer(offered: string, own: string): boolean {
  const part = (version: string, index: number) => Number(version.split(".")[index]) || 0;
  const deciding = [0, 1, 2].find((index) => part(offered, index) !== part(own, index));
  return deciding !== undefined && part(offered, deciding) > part(own, deciding);
}

/** The update kind to assume when the program does not tell. */
export function guessKind(userAgent: string): string {
  return /windows/i.test(userAgent) ? "exe" : "page";
}

/** The package to ask the update host about. A build that can't update itself still learns the version. */
export function updateType(kind: string, userAgent: string): string {
  if (kind !== "page") return kind;
  return /android/i.test(userAgent) ? "apk" : "appimage";
}
