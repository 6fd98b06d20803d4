import { expect, test } from "vitest";
import { outcomeOf } from "./outcome.ts";

const said = "Sentence.";

// What the clients print on success, as the program runs them (standard output only).
test.each([
  // Closing lines that sum up.
  [
    "svn update",
    "Updating '.':\nA    -lead.txt\nA    a.txt\nUpdated to revision 2.\n",
    "Updated to revision 2.",
  ],
  ["svn update, nothing new", "Updating '.':\nAt revision 2.\n", "At revision 2."],
  ["svn switch", "At revision 3.\n", "At revision 3."],
  [
    "git pull",
    "Updating 299062f..b0a1e8c\nFast-forward\n a.txt | 1 +\n 1 file changed, 1 insertion(+)\n",
    "1 file changed, 1 insertion(+)",
  ],
  ["git pull, nothing new", "Already up to date.\n", "Already up to date."],
  [
    "hg pull -u",
    "pulling from /x\nsearching for changes\nadded 1 changesets with 1 changes to 1 files\nnew changesets 18fa9b5062a1\n1 files updated, 0 files merged, 0 files removed, 0 files unresolved\n",
    "1 files updated, 0 files merged, 0 files removed, 0 files unresolved",
  ],
  [
    "hg pull -u, nothing new",
    "pulling from /x\nsearching for changes\nno changes found\n",
    "no changes found",
  ],
  [
    "hg push",
    "pushing to /x\nsearching for changes\nadding file changes\nadded 1 changesets with 1 changes to 1 files\n",
    "added 1 changesets with 1 changes to 1 files",
  ],
  ["brz pull", "Using saved parent location: /x/\nNow on revision 2.\n", "Now on revision 2."],
  [
    "brz pull, nothing new",
    "Using saved parent location: /x/\nNo revisions or tags to pull.\n",
    "No revisions or tags to pull.",
  ],
  [
    "fossil update, nothing new",
    "----\ncheckout:     22970d6a 2026-12-30 UTC\ntags:         trunk\nchanges:      None. Already up-to-date\n",
    "changes:      None. Already up-to-date",
  ],
  ["svn switch that changes a file", "U    a.txt\nUpdated to revision 4.\n", "Updated to revision 4."],
  [
    "hg update to another branch",
    "0 files updated, 0 files merged, 1 files removed, 0 files unresolved\n",
    "0 files updated, 0 files merged, 1 files removed, 0 files unresolved",
  ],
  ["the program's CVS switch", "On branch feat", "On branch feat"],
  [
    "the program's own sentence",
    "Marked as solved - commit when ready.",
    "Marked as solved - commit when ready.",
  ],
  ["CVS's empty update, as the program answers it", "Already up to date.", "Already up to date."],
  // Closing lines about one file, a heading or a hint: the sentence stands in.
  ["svn revert", "Reverted 'a.txt'\nReverted '-lead.txt'\n", said],

  [
    "svn merge",
    "--- Merging r3 through r4 into '.':\nU    a.txt\n--- Recording mergeinfo for merge of r3 through r4 into '.':\n U   .\n",
    said,
  ],
  [
    "svn merge, already recorded",
    "--- Recording mergeinfo for merge of r3 through r4 into '.':\n G   .\n",
    said,
  ],
  ["svn update of one path", "Updating 'a.txt':\n", said],
  [
    "svn update of two paths",
    "Updating 'a.txt':\nU    a.txt\nUpdated to revision 6.\nUpdating '-lead.txt':\nAt revision 6.\nSummary of updates:\n  Updated 'a.txt' to r6.\n  Updated '-lead.txt' to r6.\n",
    said,
  ],
  [
    "git merge",
    "Updating b0a1e8c..45ded0d\nFast-forward\n f.txt | 1 +\n 1 file changed, 1 insertion(+)\n create mode 100644 f.txt\n",
    said,
  ],
  [
    "git merge that renames",
    " 1 file changed, 0 insertions(+), 0 deletions(-)\n rename a.txt => b.txt (100%)\n",
    said,
  ],
  [
    "git switch",
    "M\ta.txt\nYour branch is ahead of 'origin/main' by 1 commit.\n  (use \"git push\" to publish your local commits)\n",
    said,
  ],
  [
    "hg merge",
    "1 files updated, 0 files merged, 0 files removed, 0 files unresolved\n(branch merge, don't forget to commit)\n",
    said,
  ],
  ["cvs update", "U a.txt\n", said],
  [
    "cvs update -C",
    "(Locally modified a.txt moved to .#a.txt.1.2)\nU a.txt\n(Locally modified b.txt moved to .#b.txt.1.1.1.1)\nU b.txt\n",
    said,
  ],
  [
    "cvs update -j",
    "RCS file: /x/proj/a.txt,v\nretrieving revision 1.2\nretrieving revision 1.2.2.1\nMerging differences between 1.2 and 1.2.2.1 into a.txt\n",
    said,
  ],
  [
    "fossil revert",
    'REVERT   a.txt\nREVERT   b.txt\n "fossil undo" is available to undo changes to the working checkout.\n',
    said,
  ],
  ["fossil merge", "UPDATE a.txt\n", said],
  ["an empty answer", "", said],
  // A path passed over: the whole account.
  [
    "svn revert of a file and a new one",
    "Reverted 'a.txt'\nSkipped 'new.txt'\n",
    "Reverted 'a.txt'\nSkipped 'new.txt'",
  ],
  ["svn revert of a new file", "Skipped 'new.txt'\n", "Skipped 'new.txt'"],
  [
    "svn update that passes over a conflict",
    "Updating '.':\nSkipped 'a.txt' -- Node remains in conflict\nAt revision 4.\nSummary of conflicts:\n  Skipped paths: 1\n",
    "Updating '.':\nSkipped 'a.txt' -- Node remains in conflict\nAt revision 4.\nSummary of conflicts:\n  Skipped paths: 1",
  ],
  ["a blank answer", " \n\t\n", said],
])("%s: %j says %j", (_, answer, toast) => {
  expect(outcomeOf(answer, said)).toBe(toast);
});
