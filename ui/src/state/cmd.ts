import * as commands from "../bridge/commands.ts";
import { confirmed, pickSavePath } from "../bridge/native-dialogs.ts";
import type { Repo } from "../bridge/records.ts";
import type { CommandId } from "../rules/command-id.ts";
import { isCentral } from "../rules/kinds.ts";
import { fullPath } from "../rules/paths.ts";
import { place, refresh, singleEntry, singleFile, targets } from "./folder.ts";
import type { Place } from "./listings.ts";
import { menu, openDialog } from "./overlays.ts";
import { forgetProject } from "./projects.ts";
import { runCommand } from "./runs.ts";
import { say, sayFailure } from "./toast.ts";

/** Carries out a command of the toolbar, the summary bar or the context menu. */
export function cmd(id: CommandId): void {
  menu.value = null;
  if (id === "checkout" || id === "settings") openDialog({ k: id });
  else if (place.value) projectCommand(id, place.value, targets.value).catch(sayFailure);
}

async function projectCommand(
  id: Exclude<CommandId, "checkout" | "settings">,
  { repo, folder }: Place,
  files: readonly string[],
): Promise<void> {
  const { path } = repo;
  const file = singleFile.value;
  switch (id) {
    case "update":
      return runCommand(
        "Update",
        files.length ? commands.updatePaths(path, files) : commands.update(path),
        "Updated.",
      );
    case "push":
      return runCommand("Push", commands.push(path));
    case "add":
      return runCommand("Add", commands.addFiles(path, files));
    case "resolve":
      return runCommand("Resolved", commands.resolve(path, files));
    case "revert":
      if (!(await confirmed(`Revert ${files.join(", ")}? Your changes in them are lost.`))) return;
      return runCommand("Revert", commands.revert(path, files), "Reverted.");
    case "delete":
      if (!(await confirmed(`Delete ${files.join(", ")} (from version control and the disk)?`))) return;
      return runCommand("Delete", commands.removeFiles(path, files));
    case "ignore":
      return ignoreSelected(repo, folder);
    case "patch":
      return createPatch(repo);
    case "copy":
      return copyPath(fullPath(path, files[0] ?? ""));
    case "refresh":
      return refresh();
    case "forget":
      return forgetProject(repo);
    case "commit":
      return openDialog({ k: id, repo, files });
    case "log":
      return openDialog({ k: id, repo, file });
    case "diff":
      return openDialog(file ? { k: id, repo, file } : { k: "mods", repo });
    case "blame":
      return file ? openDialog({ k: id, repo, file }) : undefined;
    default:
      return openDialog({ k: id, repo });
  }
}

async function ignoreSelected(repo: Repo, folder: string): Promise<void> {
  const entry = singleEntry.value;
  const proposal = entry ? entry.name + (entry.dir ? "/" : "") : "";
  const pattern = window.prompt("Add to the ignore list (a name or a pattern like *.log):", proposal);
  if (!pattern) return;
  // SVN and CVS keep one list per folder; the others keep one in the root.
  const listFolder = fullPath(repo.path, isCentral(repo.kind) ? folder : "");
  await runCommand("Ignore", commands.ignore(listFolder, pattern));
}

async function createPatch(repo: Repo): Promise<void> {
  const dest = await pickSavePath({
    title: "Create patch",
    defaultPath: `${repo.name}.patch`,
    filters: [{ name: "Patch", extensions: ["patch", "diff"] }],
  });
  if (dest) say(true, await commands.savePatch(repo.path, dest));
}

async function copyPath(path: string): Promise<void> {
  await navigator.clipboard.writeText(path);
  say(true, "Path copied.");
}
