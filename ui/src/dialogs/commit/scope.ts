import type { Change } from "../../bridge/records.ts";

/** The changes that can be committed within the scope: its files, and all below its folders. None means all. */
export function changesInScope(changes: readonly Change[], scope: readonly string[]): Change[] {
  const everything = scope.length === 0 || scope.includes("");
  const files = new Set(scope);
  const folders = new Set(scope.map((path) => path.replace(/\/$/, "")));

  const isInScope = (path: string) => {
    for (let slash = path.indexOf("/"); slash >= 0; slash = path.indexOf("/", slash + 1)) {
      if (folders.has(path.slice(0, slash))) return true;
    }
    return files.has(path);
  };
  return changes.filter(({ path, state }) => state !== "outdated" && (everything || isInScope(path)));
}
