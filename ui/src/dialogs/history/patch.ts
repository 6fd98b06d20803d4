export function patchLineClass(line: string): "add" | "del" | "hunk" | undefined {
  if (line.startsWith("+") && !line.startsWith("+++")) return "add";
  if (line.startsWith("-") && !line.startsWith("---")) return "del";
  return line.startsWith("@@") ? "hunk" : undefined;
}

/** How one client's patch parts its files. A changed line never starts a section: it begins with a sign. */
interface PatchForm {
  /** Whether the line, below `before`, starts a file's section. */
  starts(line: string, before: string): boolean;
  /** Whether the section's header lines are about the path. */
  names(section: string[], path: string): boolean;
}

/** "Index: PATH" and then a rule. Fossil writes "ADDED   PATH" or "DELETED PATH" above it. */
function indexForm(marks?: RegExp): PatchForm {
  const marked = (line: string) => marks?.test(line) === true;
  return {
    starts: (line, before) => marked(line) || (line.startsWith("Index: ") && !marked(before)),
    names: (section, path) => section.find((line) => line.startsWith("Index: ")) === `Index: ${path}`,
  };
}

/**
 * "diff --git a/PATH b/PATH", or "diff --cc PATH" for a merge, with "rename from PATH" and the like below it
 * when the names differ; Mercurial's own "diff -r REV -r REV PATH" too. `read` turns a name as written
 * into the path.
 */
function diffForm(read: (name: string) => string): PatchForm {
  const sidePaths = (sides: string): string[] => {
    const quoted = /^("(?:[^"\\]|\\.)*") ("(?:[^"\\]|\\.)*")$/.exec(sides);
    if (quoted) return quoted.slice(1).map((side) => read(side).replace(/^[ab]\//, ""));
    // Unquoted names may hold blanks. Where the two differ, the lines below name both.
    const name = sides.slice(2, 2 + (sides.length - 5) / 2);
    return sides === `a/${name} b/${name}` ? [name] : [];
  };
  const headerPaths = (section: string[]): string[] => {
    const named = section.flatMap(
      (line) =>
        /^(?:diff (?:--cc |--combined |(?:-r \S+ )+)|(?:rename|copy) (?:from|to) )(.*)/.exec(line)?.[1] ?? [],
    );
    const sides = /^diff --git (.*)/.exec(section[0] ?? "")?.[1];
    return named.map(read).concat(sides === undefined ? [] : sidePaths(sides));
  };
  return {
    starts: (line) => line.startsWith("diff "),
    names: (section, path) => headerPaths(section).includes(path),
  };
}

/** "=== modified file 'PATH'", or "=== renamed file 'OLD' => 'NEW'"; a symlink's target follows on "=== target". */
const bazaarForm: PatchForm = {
  starts: (line) => line.startsWith("=== ") && !line.startsWith("=== target "),
  names: ([header = ""], path) => {
    const [, action, names] =
      /^=== (\w+) [\w-]+ '(.*)'(?: \(properties changed: [^()]*\))?$/.exec(header) ?? [];
    if (action !== "renamed") return names === path;
    return names?.startsWith(`${path}' => '`) === true || names?.endsWith(`' => '${path}`) === true;
  },
};

const cEscapes: Readonly<Record<string, number>> = { a: 7, b: 8, t: 9, n: 10, v: 11, f: 12, r: 13 };
const utf8 = new TextEncoder();

/** Git writes a name that holds a quote, a backslash or a control character in C's quotes. */
function unquoted(name: string): string {
  if (!/^".*"$/s.test(name)) return name;
  // An octal escape is one byte of the name's UTF-8.
  const pieces = [...name.slice(1, -1).matchAll(/\\([0-7]{3})|\\(.)|[^\\]+/gs)];
  const bytes = pieces.flatMap(([piece, octal, escaped]) => {
    if (octal !== undefined) return [Number.parseInt(octal, 8)];
    if (escaped !== undefined) return [cEscapes[escaped] ?? escaped.charCodeAt(0)];
    return [...utf8.encode(piece)];
  });
  return new TextDecoder().decode(new Uint8Array(bytes));
}

const patchForms: Readonly<Record<string, PatchForm>> = {
  git: diffForm(unquoted),
  hg: diffForm((name) => name),
  svn: indexForm(),
  cvs: indexForm(),
  bzr: bazaarForm,
  fossil: indexForm(/^(?:ADDED|DELETED) /),
};

/** The file sections of a patch written by the kind's client whose header names the path. */
export function patchForPath(patch: string, path: string, kind: string): string {
  const form = patchForms[kind];
  const sections: string[][] = [];
  let before = "";
  for (const line of patch.split("\n")) {
    const section = sections.at(-1);
    if (section && !form?.starts(line, before)) section.push(line);
    else sections.push([line]);
    before = line;
  }
  return sections
    .filter((section) => form?.names(section, path))
    .map((section) => section.join("\n"))
    .join("\n");
}
