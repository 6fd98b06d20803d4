import type { CommandId } from "./command-id.ts";

export interface Tool {
  id: CommandId;
  label: string;
  icon: string;
  enabled: boolean;
  tooltip: string;
}

export interface ToolbarContext {
  open: boolean;
  central: boolean;
  anySelected: boolean;
  fileSelected: boolean;
}

function tool(id: CommandId, label: string, icon: string, enabled: boolean, hint?: string): Tool {
  return { id, label, icon, enabled, tooltip: hint ? `${label} - ${hint}` : label };
}

/** The everyday commands in plain words, in the groups that separators part. */
export function simpleTools({ open, central, anySelected }: ToolbarContext): Tool[][] {
  const updateHint = central
    ? "Update: bring the newest files from the server"
    : "Pull: bring the newest changes";
  const commitHint = central
    ? "Commit: send your changes to the server"
    : "Commit: save your changes in the project history";
  const send = tool("push", "Send", "⇡", true, "Push: send your saved changes to the server");
  return [
    [
      tool("update", "Get latest", "↓", open, updateHint),
      tool("commit", "Save my changes", "✔", open, commitHint),
      ...(open && !central ? [send] : []),
    ],
    [
      tool("mods", "See my changes", "?", open, "Check for modifications"),
      tool("log", "History", "☰", open, "Show log"),
      tool("revert", "Undo", "↺", open && anySelected, "Revert: throw away your changes in the picked files"),
    ],
    [tool("settings", "Settings", "⚙", true, "Logins, programs, about")],
  ];
}

/** Every command under its usual name, in the groups that separators part. */
export function allTools({ open, central, anySelected, fileSelected }: ToolbarContext): Tool[][] {
  return [
    [
      tool("checkout", "Checkout", "⤓", true, "Get a project from a link"),
      tool("update", central ? "Update" : "Pull", "↓", open, "Get latest"),
      tool("commit", "Commit...", "↑", open, "Save my changes"),
      ...(open && !central ? [tool("push", "Push", "⇡", true, "Send")] : []),
    ],
    [
      tool("mods", "Check for modifications", "?", open, "See my changes"),
      tool("diff", "Diff", "≠", open, "Compare with the last saved version"),
      tool("log", "Show log", "☰", open, "History"),
      tool("blame", "Blame", "✎", fileSelected, "Who wrote each line"),
    ],
    [
      tool("revert", "Revert", "↺", open && anySelected, "Undo"),
      tool("add", "Add", "+", open && anySelected, "Add new files"),
    ],
    [
      tool("branch", "Branch/tag", "⑂", open),
      tool("switch", "Switch", "⇄", open),
      tool("merge", "Merge", "⤵", open),
      tool("browse", "Repo-browser", "⌸", open, "What is on the server"),
    ],
    [tool("settings", "Settings", "⚙", true)],
  ];
}
