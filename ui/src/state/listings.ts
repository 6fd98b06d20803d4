import { signal } from "@preact/signals";
import { tree } from "../bridge/commands.ts";
import type { Repo, TreeEntry } from "../bridge/records.ts";
import { sayFailure } from "./toast.ts";

/** A folder of a project. */
export interface Place {
  repo: Repo;
  folder: string;
}

export function listingKey({ repo, folder }: Place): string {
  return `${repo.path}|${folder}`;
}

/** The entries of every folder read so far, by listing key. */
export const kids = signal<ReadonlyMap<string, readonly TreeEntry[]>>(new Map());

/** The expanded nodes of the folder tree, by listing key. */
export const openTree = signal<ReadonlyMap<string, Place>>(new Map());

const newestRequests = new Map<string, Promise<unknown>>();

/** Reads a folder into `kids`. An answer that a newer request has overtaken is not stored. */
export async function loadListing(place: Place): Promise<readonly TreeEntry[] | undefined> {
  const key = listingKey(place);
  const request = tree(place.repo.path, place.folder);
  newestRequests.set(key, request);
  const isNewest = () => newestRequests.get(key) === request;
  try {
    const entries = await request;
    if (isNewest()) kids.value = new Map(kids.value).set(key, entries);
    return entries;
  } catch (failure) {
    if (isNewest()) sayFailure(failure);
    return undefined;
  }
}

export function expandNode(place: Place): void {
  const key = listingKey(place);
  if (!openTree.value.has(key)) openTree.value = new Map(openTree.value).set(key, place);
}

export function toggleNode(place: Place): void {
  const key = listingKey(place);
  const others = new Map(openTree.value);
  if (others.delete(key)) {
    openTree.value = others;
    return;
  }
  expandNode(place);
  if (!kids.value.has(key)) loadListing(place);
}

/**
 * Forgets the listings of the given folder's project, then reads that folder and the project's expanded
 * folders again. The expanded folders of the other projects keep what they show.
 */
export function reloadListings(place: Place): void {
  const kept = new Map<string, readonly TreeEntry[]>();
  for (const [key, shown] of openTree.value) {
    const entries = kids.value.get(key);
    if (entries && shown.repo.path !== place.repo.path) kept.set(key, entries);
  }
  kids.value = kept;
  for (const shown of new Map(openTree.value).set(listingKey(place), place).values()) {
    if (shown.repo.path === place.repo.path) loadListing(shown);
  }
}
