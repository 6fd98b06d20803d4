import { signal } from "@preact/signals";
import { addRepo, discover, removeRepo, repos } from "../bridge/commands.ts";
import { confirmed, pickFolder } from "../bridge/native-dialogs.ts";
import type { Repo } from "../bridge/records.ts";
import { closeProject, isOpen, openFolder } from "./folder.ts";
import { report, sayFailure } from "./toast.ts";

export const projects = signal<readonly Repo[]>([]);
export const finding = signal(false);

type Edit = (list: readonly Repo[]) => readonly Repo[];

// A whole list can be on its way for long, and knows nothing of what was added or removed meanwhile.
const edits: Edit[] = [];
let listsAsked = 0;
let listShown = 0;

function edit(change: Edit): void {
  edits.push(change);
  projects.value = change(projects.value);
}

/** Takes the answered list with the edits made since, unless one asked for later is already shown. */
async function takeList(request: Promise<Repo[]>): Promise<readonly Repo[]> {
  const turn = ++listsAsked;
  const editsBefore = edits.length;
  const answer: readonly Repo[] = await request;
  if (turn > listShown) {
    listShown = turn;
    projects.value = edits.slice(editsBefore).reduce((list, change) => change(list), answer);
  }
  return answer;
}

const without = (list: readonly Repo[], repo: Repo) => list.filter(({ path }) => path !== repo.path);

export async function loadProjects(): Promise<void> {
  await takeList(repos());
}

export async function findProjects({ withToast }: { withToast: boolean }): Promise<void> {
  finding.value = true;
  const found = takeList(discover()).then((list) => `${list.length} repositories on this computer.`);
  await (withToast ? report(found) : found.catch(() => {}));
  finding.value = false;
}

/** Lists the working copy that holds the file or folder. */
export async function addProject(path: string): Promise<Repo> {
  const repo = await addRepo(path);
  edit((list) => (list.some((listed) => listed.path === repo.path) ? list : [...list, repo]));
  return repo;
}

export async function pickProject(): Promise<void> {
  try {
    const path = await pickFolder("Open a working copy");
    if (path) openFolder(await addProject(path), "");
  } catch (failure) {
    sayFailure(failure);
  }
}

export function openCheckedOut(repo: Repo): void {
  edit((list) => [...without(list, repo), repo]);
  openFolder(repo, "");
}

export async function forgetProject(repo: Repo): Promise<void> {
  if (!(await confirmed(`Remove ${repo.name} from the list? The folder stays on your disk.`))) return;
  await removeRepo(repo.path);
  edit((list) => without(list, repo));
  if (isOpen(repo)) closeProject();
}
