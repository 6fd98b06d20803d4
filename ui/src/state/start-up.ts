import { signal } from "@preact/signals";
import { startupPath, status, tree } from "../bridge/commands.ts";
import { askAhead, forgetAskedAhead } from "../bridge/invoke.ts";
import { readPreference, writePreference } from "../bridge/preferences.ts";
import { parentOf, relativePath } from "../rules/paths.ts";
import { openFolder, place, selection } from "./folder.ts";
import { loadListing, type Place } from "./listings.ts";
import { addProject, findProjects, loadProjects, projects } from "./projects.ts";
import { sayFailure } from "./toast.ts";

/** True until the stored projects are known. The start page would only flash up meanwhile. */
export const starting = signal(true);

// The answers come in any order. What the user opens wins over the start path, and that over the first project.
let defaultPlace: Place | null = null;

/** Settles once the first project's rows, or the start page, can be drawn. */
export function startUp(): Promise<void> {
  // The project that was first last time most likely is again: its rows need not wait for the list.
  const lastFirst = readPreference("pelko-first-project");
  if (lastFirst) askAhead(() => [tree(lastFirst, ""), status(lastFirst)]);
  const firstView = openFirstProject()
    .catch(sayFailure)
    .finally(() => (starting.value = false));
  findProjects({ withToast: false });
  openStartPath().catch(sayFailure);
  return firstView;
}

async function openFirstProject(): Promise<void> {
  let listed: Promise<unknown> | undefined;
  try {
    await loadProjects();
    const [first] = projects.value;
    writePreference("pelko-first-project", first?.path ?? null);
    if (!first || place.value) return;
    listed = openFolder(first, "");
    defaultPlace = place.value;
  } finally {
    // What the first project has not taken would be stale for a later call.
    forgetAskedAhead();
  }
  await listed;
}

async function openStartPath(): Promise<void> {
  const startPath = await startupPath().catch(() => null);
  if (!startPath) return;
  const repo = await addProject(startPath);
  const path = relativePath(repo.path, startPath);
  const parent = parentOf(path);
  // Only the parent's listing tells a file from a folder.
  const siblings = path ? await loadListing({ repo, folder: parent }) : undefined;
  const entry = siblings?.find((sibling) => sibling.path === path);

  if (place.value !== defaultPlace) return;
  openFolder(repo, entry?.dir ? path : parent);
  if (entry && !entry.dir) selection.value = new Set([path]);
}
