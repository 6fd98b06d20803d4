import { signal } from "@preact/signals";
import { startupPath } from "../bridge/commands.ts";
import { parentOf, relativePath } from "../rules/paths.ts";
import { openFolder, place, selection } from "./folder.ts";
import { loadListing, type Place } from "./listings.ts";
import { addProject, findProjects, loadProjects, projects } from "./projects.ts";
import { sayFailure } from "./toast.ts";

/** True until the stored projects are known. The start page would only flash up meanwhile. */
export const starting = signal(true);

// The answers come in any order. What the user opens wins over the start path, and that over the first project.
let defaultPlace: Place | null = null;

export function startUp(): void {
  openFirstProject()
    .catch(sayFailure)
    .finally(() => (starting.value = false));
  findProjects({ withToast: false });
  openStartPath().catch(sayFailure);
}

async function openFirstProject(): Promise<void> {
  await loadProjects();
  const [first] = projects.value;
  if (!first || place.value) return;
  openFolder(first, "");
  defaultPlace = place.value;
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
