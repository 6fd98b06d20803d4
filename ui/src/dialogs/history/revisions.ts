import type { Commit } from "../../bridge/records.ts";

export function matchesSearch({ message, author, id }: Commit, search: string): boolean {
  return `${message} ${author} ${id}`.toLowerCase().includes(search.toLowerCase());
}

export function shortId(id: string): string {
  return id.length <= 12 ? id : id.slice(0, 10);
}

/** What `update_to` takes. A CVS id can be a file's path, which may hold blanks, a blank and the revision. */
export function revisionOf(id: string, kind: string): string {
  return kind === "cvs" ? id.slice(id.lastIndexOf(" ") + 1) : id;
}
