export type Creation = "branch" | "tag";

export function exampleName(creation: Creation, kind: string): string {
  if (creation === "branch") return "feature-x";
  return kind === "cvs" ? "RELEASE_1_2" : "v1.2";
}

/** What making a branch or a tag means in this kind of working copy. */
export function creationNote(creation: Creation, kind: string, name: string): string {
  const isBranch = creation === "branch";
  switch (kind) {
    case "svn":
      return `SVN: copied on the server to ^/${isBranch ? "branches" : "tags"}/${name || "name"}.`;
    case "cvs":
      return isBranch
        ? "CVS: a branch tag; HEAD is the main line."
        : "CVS: a tag on every file of this version.";
    default:
      return `A ${creation} of the current version.`;
  }
}
