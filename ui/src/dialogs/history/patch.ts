export function patchLineClass(line: string): "add" | "del" | "hunk" | undefined {
  if (line.startsWith("+") && !line.startsWith("+++")) return "add";
  if (line.startsWith("-") && !line.startsWith("---")) return "del";
  return line.startsWith("@@") ? "hunk" : undefined;
}

/** The file sections of a patch, in any client's format, that mention the path. */
export function patchForPath(patch: string, path: string): string {
  const sections = patch.split(/\n(?=diff |Index: |=== )/);
  return sections.filter((section) => section.includes(path)).join("\n");
}
