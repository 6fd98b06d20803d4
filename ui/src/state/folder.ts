/** The open project and folder, with the project's status and the selection in the folder. */

import { batch, computed, effect, signal } from "@preact/signals";
import * as commands from "../bridge/commands.ts";
import type { Repo, Status } from "../bridge/records.ts";
import { isCentral } from "../rules/kinds.ts";
import { countStates } from "../rules/summary.ts";
import { expandNode, kids, listingKey, loadListing, type Place, reloadListings } from "./listings.ts";
import { menu } from "./overlays.ts";

export const place = signal<Place | null>(null);
export const status = signal<Status | null>(null);
/** The selected paths, in the order of selection. */
export const selection = signal<ReadonlySet<string>>(new Set());

export const central = computed(() => place.value !== null && isCentral(place.value.repo.kind));
export const stateCounts = computed(() => status.value && countStates(status.value.changes));

/** The open folder's entries; undefined while they have not been read. */
export const entries = computed(() => (place.value ? kids.value.get(listingKey(place.value)) : undefined));

// A command acts only on rows that are shown selected: a path that a new listing no longer holds leaves the selection.
effect(() => {
  const listed = entries.value;
  const selected = selection.peek();
  if (!listed || selected.size === 0) return;
  const paths = new Set(listed.map((entry) => entry.path));
  const kept = [...selected].filter((path) => paths.has(path));
  if (kept.length < selected.size) selection.value = new Set(kept);
});

/** Where the selected entry stands among `entries` when it is the only one, else -1. */
export const singleIndex = computed(() => {
  if (selection.value.size !== 1) return -1;
  const [path] = selection.value;
  return entries.value?.findIndex((entry) => entry.path === path) ?? -1;
});
export const singleEntry = computed(() => entries.value?.[singleIndex.value]);
export const singleFile = computed(() => (singleEntry.value?.dir ? undefined : singleEntry.value?.path));

/** What a command acts on: the selection, else the open folder. None stands for the whole project. */
export const targets = computed(() => {
  if (selection.value.size > 0) return [...selection.value];
  return place.value?.folder ? [place.value.folder] : [];
});

export function isOpen(repo: Repo): boolean {
  return place.value?.repo.path === repo.path;
}

/** Settles when the folder's entries have been read, or have failed to be. */
export function openFolder(repo: Repo, folder: string): Promise<unknown> {
  const target = { repo, folder };
  const wasOpen = isOpen(repo);
  batch(() => {
    moveTo(target);
    expandNode(target);
  });
  const listed = loadListing(target);
  if (!wasOpen) loadStatus(repo);
  return listed;
}

/** Goes back to the start page. */
export function closeProject(): void {
  batch(() => moveTo(null));
}

function moveTo(target: Place | null): void {
  if (!target || !isOpen(target.repo)) status.value = null;
  place.value = target;
  selection.value = new Set();
  // An open menu was meant for the folder that is being left.
  menu.value = null;
}

let newestStatusRequest: Promise<unknown> | undefined;

/** Reads the status of the project, for as long as it is the open one. A failure leaves no status. */
export async function loadStatus(repo: Repo): Promise<void> {
  if (!isOpen(repo)) return;
  const request = commands.status(repo.path).catch(() => null);
  newestStatusRequest = request;
  const answer = await request;
  if (request === newestStatusRequest && isOpen(repo)) status.value = answer;
}

export function refresh(): void {
  if (!place.value) return;
  reloadListings(place.value);
  loadStatus(place.value.repo);
}
