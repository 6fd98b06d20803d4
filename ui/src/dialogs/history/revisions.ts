import type { Commit } from "../../bridge/records.ts";

export function matchesSearch({ message, author, id }: Commit, search: string): boolean {
  return `${message} ${author} ${id}`.toLowerCase().includes(search.toLowerCase());
}

/**
 * How the table names each revision: a long id by its first 10 characters, as long as no other id of the list
 * starts with them. A CVS id, a file's path, a blank and its revision, is named whole: its start is the path,
 * which the file's other revisions share.
 */
export function revisionLabels(ids: readonly string[]): Map<string, string> {
  const short = (id: string) => (id.length <= 12 || id.includes(" ") ? id : id.slice(0, 10));
  const users = new Map<string, number>();
  for (const id of new Set(ids)) users.set(short(id), (users.get(short(id)) ?? 0) + 1);
  return new Map(ids.map((id) => [id, users.get(short(id)) === 1 ? short(id) : id]));
}

/** What `update_to` takes. A CVS id can be a file's path, which may hold blanks, a blank and the revision. */
export function revisionOf(id: string, kind: string): string {
  return kind === "cvs" ? id.slice(id.lastIndexOf(" ") + 1) : id;
}
