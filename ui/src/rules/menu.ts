import type { CommandId } from "./command-id.ts";

export interface MenuEntry {
  id: CommandId;
  text: string;
}

export interface MenuContext {
  central: boolean;
  selectedCount: number;
  /** The selected entry, when it is the only one. */
  one?: { dir: boolean; state: string };
}

export interface Point {
  x: number;
  y: number;
}

/** The context menu's entries in their groups. What does not apply is left out, empty groups too. */
export function menuGroups({ central, selectedCount, one }: MenuContext): MenuEntry[][] {
  const nothing = selectedCount === 0;
  const several = selectedCount > 1;
  const untracked = one?.state === "untracked";
  const versionedFile = one !== undefined && !one.dir && !untracked;

  const groups: [id: CommandId, text: string, shown: boolean][][] = [
    [
      ["update", central ? "Get latest (Update)" : "Get latest (Pull)", true],
      ["commit", "Save my changes (Commit)...", true],
      ["push", "Send (Push)", !central],
    ],
    [
      ["diff", "Compare with last saved (Diff)", versionedFile],
      ["log", "History (Show log)", true],
      ["mods", "See my changes", true],
      ["blame", "Who wrote each line (Blame)...", versionedFile && one.state !== "added"],
      ["browse", "What is on the server (Repo-browser)", true],
    ],
    [
      ["revert", "Undo my changes (Revert)...", !nothing && !untracked],
      ["add", "Add to the project (Add)...", several || untracked],
      ["delete", "Delete", !nothing && !untracked],
      ["resolve", "Conflict fixed (Resolved)...", several || one?.state === "conflict"],
      ["ignore", "Never track this (Ignore)", untracked],
    ],
    [
      ["branch", "Branch/tag...", true],
      ["switch", "Switch...", true],
      ["merge", "Merge...", true],
      ["patch", "Create patch...", true],
    ],
    [
      ["copy", "Copy the full path", true],
      ["refresh", "Refresh", true],
      ["forget", "Remove from the list", nothing],
    ],
  ];
  return groups
    .map((group) => group.filter(([, , shown]) => shown).map(([id, text]) => ({ id, text })))
    .filter((group) => group.length > 0);
}

export const menuMargin = 8;
const menuRoom = { width: 240, height: 560 };

/** The menu's top left corner: at the pointer, moved so that the menu has room in the window. */
export function menuCorner(pointer: Point, windowWidth: number, windowHeight: number): Point {
  return {
    x: Math.max(menuMargin, Math.min(pointer.x, windowWidth - menuRoom.width)),
    y: Math.max(menuMargin, Math.min(pointer.y, windowHeight - menuRoom.height)),
  };
}
