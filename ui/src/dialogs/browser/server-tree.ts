import { computed, signal } from "@preact/signals";
import { messageOf } from "../../bridge/failure.ts";
import type { TreeEntry } from "../../bridge/records.ts";
import { toggled } from "../../rules/selection.ts";
import { treeRows } from "../../rules/tree.ts";

export type ServerTree = ReturnType<typeof createServerTree>;

/**
 * The repository's folders, each listed when it is first opened, starting with the top.
 * Another revision gets a new tree, where the answers still on their way to this one can't land.
 */
export function createServerTree(list: (folder: string) => Promise<TreeEntry[]>) {
  const listings = signal<ReadonlyMap<string, TreeEntry[]>>(new Map());
  const opened = signal<ReadonlySet<string>>(new Set());
  const error = signal("");
  const asked = new Set<string>();

  async function load(folder: string): Promise<void> {
    if (asked.has(folder)) return;
    asked.add(folder);
    try {
      const entries = await list(folder);
      listings.value = new Map(listings.value).set(folder, entries);
    } catch (failure) {
      asked.delete(folder);
      error.value = messageOf(failure);
    }
  }

  const isOpened = ({ dir, path }: TreeEntry) => dir && opened.value.has(path);
  const shownEntries = (entry: TreeEntry) => (isOpened(entry) ? listings.value.get(entry.path) : undefined);

  load("");
  return {
    error,
    isOpened,
    waiting: computed(() => !listings.value.has("") && !error.value),
    rows: computed(() => treeRows(listings.value.get("") ?? [], shownEntries)),
    toggle(entry: TreeEntry): void {
      if (!entry.dir) return;
      opened.value = toggled(opened.value, entry.path);
      if (isOpened(entry)) load(entry.path);
    },
  };
}
