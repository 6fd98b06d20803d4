/** What floats above the page: the context menu and the one open dialog. */

import { signal } from "@preact/signals";
import type { Repo } from "../bridge/records.ts";
import type { Point } from "../rules/menu.ts";

/** A dialog holds on to its project, so it never comes to act on one that was opened behind it. */
export type Dialog =
  | { k: "checkout" | "settings" }
  | { k: "mods" | "branch" | "switch" | "merge" | "browse"; repo: Repo }
  | { k: "commit"; repo: Repo; files: readonly string[] }
  | { k: "log"; repo: Repo; file?: string }
  | { k: "diff" | "blame"; repo: Repo; file: string };

export const dialog = signal<Dialog | null>(null);

/** Where the pointer was when the context menu was asked for. */
export const menu = signal<Point | null>(null);

export function openDialog(record: Dialog): void {
  dialog.value = record;
}

/** Closes this very dialog: work that ends after its dialog has gone leaves a newer one alone. */
export function closeDialog(record: Dialog): void {
  if (dialog.value === record) dialog.value = null;
}
