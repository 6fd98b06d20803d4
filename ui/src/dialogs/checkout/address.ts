export const exampleAddresses: Readonly<Record<string, string>> = {
  git: "https://github.com/owner/project.git",
  svn: "https://svn.example.com/repo/trunk",
  hg: "https://hg.example.com/project",
  cvs: ":pserver:me@cvs.example.com:/cvsroot myproject",
  bzr: "https://code.example.com/project or lp:project",
  fossil: "https://fossil.example.com/project",
};

/** A name for the new folder: the last part of the address, for CVS the module. */
export function proposedName(kind: string, address: string): string {
  const isCvs = kind === "cvs";
  const lastPiece = address.split(isCvs ? /\s/ : /[/:]/).findLast((piece) => piece !== "");
  const name = lastPiece?.replace(/\.git$/, "");
  // The destination is sent trimmed, and "." or ".." at its end would put the copy into the folder
  // picked or its parent, among what is already there.
  if (name === undefined || ["", ".", ".."].includes(name.trimEnd())) return isCvs ? "module" : "repository";
  return name;
}
