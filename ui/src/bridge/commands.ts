/** One function for each of the program's commands. Files and folders are relative to the root, `path`. */

import { invoke } from "./invoke.ts";
import type {
  Account,
  BlameLine,
  BranchList,
  Commit,
  LocalLogin,
  Repo,
  Revision,
  Status,
  ToolVersions,
  TreeEntry,
} from "./records.ts";

type Paths = readonly string[];

const historyLimit = 200;

// The project list
export const repos = () => invoke<Repo[]>("repos");
export const discover = () => invoke<Repo[]>("discover");
export const addRepo = (path: string) => invoke<Repo>("add_repo", { path });
export const removeRepo = (path: string) => invoke<null>("remove_repo", { path });
export const clone = (kind: string, url: string, dest: string) => invoke<Repo>("clone", { kind, url, dest });

// Reading a working copy
export const tools = () => invoke<ToolVersions>("tools");
export const status = (path: string) => invoke<Status>("status", { path });
export const tree = (path: string, sub: string) => invoke<TreeEntry[]>("tree", { path, sub });
export const browse = (path: string, sub: string, rev: string) =>
  invoke<TreeEntry[]>("browse", { path, sub, rev });
export const log = (path: string, limit = historyLimit) => invoke<Commit[]>("log", { path, limit });
export const fileLog = (path: string, file: string, limit = historyLimit) =>
  invoke<Commit[]>("file_log", { path, file, limit });
export const showRevision = (path: string, id: string) => invoke<Revision>("show_revision", { path, id });
export const branches = (path: string) => invoke<BranchList>("branches", { path });
export const tags = (path: string) => invoke<string[]>("tags", { path });
export const blame = (path: string, file: string) => invoke<BlameLine[]>("blame", { path, file });
export const diff = (path: string, file: string) => invoke<string>("diff", { path, file });
export const baseText = (path: string, file: string) => invoke<string>("base_text", { path, file });
export const workText = (path: string, file: string) => invoke<string>("work_text", { path, file });
export const savePatch = (path: string, dest: string) => invoke<string>("save_patch", { path, dest });

// Changing a working copy
export const commit = (path: string, message: string, files: Paths, newFiles: Paths) =>
  invoke<string>("commit", { path, message, files, newFiles });
export const revert = (path: string, files: Paths) => invoke<string>("revert", { path, files });
export const addFiles = (path: string, files: Paths) => invoke<string>("add_files", { path, files });
export const removeFiles = (path: string, files: Paths) => invoke<string>("remove_files", { path, files });
export const resolve = (path: string, files: Paths) => invoke<string>("resolve", { path, files });
export const ignore = (path: string, pattern: string) => invoke<string>("ignore", { path, pattern });
export const update = (path: string) => invoke<string>("update", { path });
export const updatePaths = (path: string, files: Paths) => invoke<string>("update_paths", { path, files });
export const updateTo = (path: string, rev: string) => invoke<string>("update_to", { path, rev });
export const push = (path: string) => invoke<string>("push", { path });
export const switchBranch = (path: string, name: string, create: boolean) =>
  invoke<string>("switch_branch", { path, name, create });
export const tag = (path: string, name: string) => invoke<string>("tag", { path, name });
export const merge = (path: string, from: string) => invoke<string>("merge", { path, from });

// Logins
export const accounts = () => invoke<Account[]>("accounts");
export const localLogins = () => invoke<LocalLogin[]>("local_logins");
export const saveAccount = (host: string, user: string, secret: string, label?: string) =>
  invoke<unknown>("save_account", { host, user, secret, label });
export const removeAccount = (host: string, user: string) =>
  invoke<unknown>("remove_account", { host, user });
export const setRepoAccount = (path: string, account: string) =>
  invoke<unknown>("set_repo_account", { path, account });

// The desktop and self-update
export const startupPath = () => invoke<string | null>("startup_path");
export const installShellMenu = () => invoke<string>("install_shell_menu");
export const openLink = (url: string) => invoke<null>("open_link", { url });
export const compareTool = () => invoke<string | null>("compare_tool");
export const openCompare = (path: string, file: string) => invoke<unknown>("open_compare", { path, file });
export const updateKind = () => invoke<string>("update_kind");
export const installUpdate = (url: string, sha256: string, file: string) =>
  invoke<unknown>("install_update", { url, sha256, file });
