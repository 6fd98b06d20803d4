/** Paths inside a working copy are "/"-separated and relative to its root, which is the empty path. */

export function parentOf(path: string): string {
  return path.slice(0, Math.max(0, path.lastIndexOf("/")));
}

export function fullPath(root: string, path: string): string {
  return path ? `${root}/${path}` : root;
}

/** The reverse of `fullPath`. A path that does not lie below the root stands for the root. */
export function relativePath(root: string, path: string): string {
  if (!path.startsWith(`${root}/`)) return "";
  const segments = path.slice(root.length).split("/");
  return segments.filter((segment) => segment !== "" && segment !== ".").join("/");
}
