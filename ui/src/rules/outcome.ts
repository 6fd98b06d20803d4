import { lastLine } from "./text.ts";

/**
 * Lines with which the clients report one file, introduce a section or give advice. None of them says what
 * the whole command did, so none may stand alone in a toast.
 */
const notSummaries: readonly RegExp[] = [
  // A status code before a path: svn's and bzr's columns ("U    a.txt", " U   .", "+N  f.txt"), CVS's
  // "U a.txt", Git's "M<tab>a.txt", Fossil's "UPDATE a.txt" and "REVERT   a.txt".
  /^\s*[A-Z?!~*+-]{1,8}\s+\S/,
  // svn about one path: "Reverted 'a.txt'", "Restored 'a.txt'", and in its summary of updates
  // "  Updated '-lead.txt' to r6.".
  /^\s*[A-Z][a-z]+ '[^']*'( .*)?$/,
  // A heading of what follows: "Updating '.':", "--- Recording mergeinfo for merge of r3 through r4 into '.':".
  /:$/,
  // Advice in brackets: Git's "(use "git push" to publish your local commits)", CVS's "(Locally modified a.txt
  // moved to .#a.txt.1.2)", Mercurial's "(branch merge, don't forget to commit)".
  /^\s*\(.*\)$/,
  // Fossil's closing hint.
  /"fossil undo" is available/,
  // Git's diffstat about one file: " a.txt | 2 +-", " create mode 100644 f.txt", " rename a => b (100%)".
  /^\s\S.*\|\s+(\d+|Bin\b)/,
  /^\s*(create|delete) mode \d+ /,
  /^\s(mode change|rename|copy) /,
  // CVS's report of a merge into one file.
  /^(RCS file: |retrieving revision |Merging differences between )/,
];

/** Whether a client's line sums up what its command did. */
export function isSummary(line: string): boolean {
  return line.trim() !== "" && !notSummaries.some((pattern) => pattern.test(line));
}

/**
 * The text of a success toast: the client's closing line where it sums up what happened, else the
 * command's own sentence. Where the client passed over a path, no sentence may say that all went well: then
 * the toast holds the client's whole account.
 */
export function outcomeOf(answer: string, sentence: string): string {
  if (/^Skipped\b/m.test(answer)) return answer.trim();
  const line = lastLine(answer);
  return isSummary(line) ? line.trim() : sentence;
}
