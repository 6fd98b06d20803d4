import { invoke } from "./invoke.ts";

interface SaveOptions {
  title: string;
  defaultPath: string;
  filters: { name: string; extensions: string[] }[];
}

/** The chosen folder, or null when the picker is cancelled. */
export function pickFolder(title: string): Promise<string | null> {
  return invoke("plugin:dialog|open", { options: { directory: true, title } });
}

/** The chosen file, or null when the picker is cancelled. */
export function pickSavePath(options: SaveOptions): Promise<string | null> {
  return invoke("plugin:dialog|save", { options });
}

/** Whether OK was pressed. The shell's `confirm` answers a promise, which is truthy even for Cancel. */
export async function confirmed(question: string): Promise<boolean> {
  return await window.confirm(question);
}
