/** The display name of each version-control kind, in the order in which they are offered. */
export const kindNames: ReadonlyMap<string, string> = new Map([
  ["git", "Git"],
  ["svn", "SVN"],
  ["hg", "Mercurial"],
  ["cvs", "CVS"],
  ["bzr", "Bazaar"],
  ["fossil", "Fossil"],
]);

export function kindName(kind: string): string {
  return kindNames.get(kind) ?? kind;
}

/** A central kind sends every commit to the server at once, so it has nothing to push. */
export function isCentral(kind: string): boolean {
  return kind === "svn" || kind === "cvs";
}
