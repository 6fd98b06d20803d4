import { expect, test } from "vitest";
import { patchForPath, patchLineClass } from "./patch.ts";

test("file headers are not styled as changed lines", () => {
  const lines = ["--- a", "+++ b", "@@ -1 +1 @@", "-old", "+new", " kept"];
  expect(lines.map(patchLineClass)).toEqual([undefined, undefined, "hunk", "del", "add", undefined]);
});

// File sections as each client wrote them into the patch of a revision, from working copies holding such
// names. One patch is its sections joined by line feeds. Mercurial writes Git's form when told to.
const patches: Readonly<Record<string, string[]>> = {
  git: [
    "diff --git a/a.txt b/a.txt\nindex 5626abf..814f4a4 100644\n--- a/a.txt\n+++ b/a.txt\n@@ -1 +1,2 @@\n one\n+two",
    "diff --git a/data.txt b/data.txt\nindex 5626abf..814f4a4 100644\n--- a/data.txt\n+++ b/data.txt\n@@ -1 +1,2 @@\n one\n+two",
    "diff --git a/sub/a.txt b/sub/a.txt\nindex 5626abf..814f4a4 100644\n--- a/sub/a.txt\n+++ b/sub/a.txt\n@@ -1 +1,2 @@\n one\n+two",
    'diff --git "a/say \\"hi\\".txt" "b/say \\"hi\\".txt"\nindex 5626abf..814f4a4 100644\n--- "a/say \\"hi\\".txt"\t\n+++ "b/say \\"hi\\".txt"\t\n@@ -1 +1,2 @@\n one\n+two',
    'diff --git "a/tab\\there.txt" "b/tab\\there.txt"\nindex 5626abf..814f4a4 100644\n--- "a/tab\\there.txt"\n+++ "b/tab\\there.txt"\n@@ -1 +1,2 @@\n one\n+two',
    'diff --git "a/back\\\\slash.txt" "b/back\\\\slash.txt"\nindex 5626abf..814f4a4 100644\n--- "a/back\\\\slash.txt"\n+++ "b/back\\\\slash.txt"\n@@ -1 +1,2 @@\n one\n+two',
    'diff --git "a/line\\nfeed.txt" "b/line\\nfeed.txt"\nnew file mode 100644\nindex 0000000..587be6b\n--- /dev/null\n+++ "b/line\\nfeed.txt"\n@@ -0,0 +1 @@\n+x',
    'diff --git "a/bell\\001.txt" "b/bell\\001.txt"\nnew file mode 100644\nindex 0000000..587be6b\n--- /dev/null\n+++ "b/bell\\001.txt"\n@@ -0,0 +1 @@\n+x',
    "diff --git a/with space.txt b/with space.txt\nindex 5626abf..814f4a4 100644\n--- a/with space.txt\t\n+++ b/with space.txt\t\n@@ -1 +1,2 @@\n one\n+two",
    "diff --git a/café.txt b/moved.txt\nsimilarity index 100%\nrename from café.txt\nrename to moved.txt",
    'diff --git "a/say \\"hi\\".txt" b/said.txt\nsimilarity index 57%\nrename from "say \\"hi\\".txt"\nrename to said.txt\nindex 814f4a4..4cb29ea 100644\n--- "a/say \\"hi\\".txt"\t\n+++ b/said.txt\n@@ -1,2 +1,3 @@\n one\n two\n+three',
    "diff --git a/bin.dat b/bin.dat\nnew file mode 100644\nindex 0000000..bdc955b\nBinary files /dev/null and b/bin.dat differ",
    'diff --cc "say \\"hi\\".txt"\nindex 4fae5f5,3192516..ac7a6a2\n--- "a/say \\"hi\\".txt"\n+++ "b/say \\"hi\\".txt"\n@@@ -1,3 -1,3 +1,4 @@@\n -1\n +main\n  2\n- 3\n+ side\n++more\n',
  ],
  hg: [
    "diff -r dc904b0712f5 -r 47ad30a98a17 a.txt\n--- a/a.txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/a.txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two",
    "diff -r dc904b0712f5 -r 47ad30a98a17 data.txt\n--- a/data.txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/data.txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two",
    "diff -r dc904b0712f5 -r 47ad30a98a17 sub/a.txt\n--- a/sub/a.txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/sub/a.txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two",
    'diff -r dc904b0712f5 -r 47ad30a98a17 say "hi".txt\n--- a/say "hi".txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/say "hi".txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two',
    "diff -r dc904b0712f5 -r 47ad30a98a17 tab\there.txt\n--- a/tab\there.txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/tab\there.txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two",
    "diff -r dc904b0712f5 -r 47ad30a98a17 with space.txt\n--- a/with space.txt\tWed Dec 30 05:49:46 2026 +0000\n+++ b/with space.txt\tWed Dec 30 05:49:46 2026 +0000\n@@ -1,1 +1,2 @@\n one\n+two",
    "diff -r 47ad30a98a17 -r 28eabce12750 bin.dat\nBinary file bin.dat has changed\n",
  ],
  "hg in Git's form": [
    "diff --git a/data.txt b/moved.txt\nrename from data.txt\nrename to moved.txt",
    "diff --git a/bin.dat b/bin.dat\nnew file mode 100644\nindex 0000000000000000000000000000000000000000..bdc955b7b2e610ad5a72302b139a2e6cb325519a\nGIT binary patch\nliteral 2\nJc${Nk1ONa700IC2\n",
    'diff --git a/say "hi".txt b/say "hi".txt\n--- a/say "hi".txt\t\n+++ b/say "hi".txt\t\n@@ -1,1 +1,2 @@\n one\n+two',
  ],
  svn: [
    "Index: a.txt\n===================================================================\n--- a.txt\t(revision 3)\n+++ a.txt\t(revision 4)\n\nProperty changes on: a.txt\n___________________________________________________________________\nAdded: p\n## -0,0 +1 ##\n+v\n\\ No newline at end of property",
    "Index: data.txt\n===================================================================\n--- data.txt\t(revision 3)\n+++ data.txt\t(nonexistent)\n@@ -1,2 +0,0 @@\n-one\n-two",
    "Index: sub/a.txt\n===================================================================\n--- sub/a.txt\t(revision 2)\n+++ sub/a.txt\t(revision 3)\n@@ -1 +1,2 @@\n one\n+two",
    'Index: say "hi".txt\n===================================================================\n--- say "hi".txt\t(revision 2)\n+++ say "hi".txt\t(revision 3)\n@@ -1 +1,2 @@\n one\n+two',
    "Index: sub\n===================================================================\n--- sub\t(revision 4)\n+++ sub\t(revision 5)\n\nProperty changes on: sub\n___________________________________________________________________\nAdded: p\n## -0,0 +1 ##\n+v\n\\ No newline at end of property",
    "Index: bin.dat\n===================================================================\nCannot display: file marked as a binary type.\nsvn:mime-type = application/octet-stream\n\nProperty changes on: bin.dat\n___________________________________________________________________\nAdded: svn:mime-type\n## -0,0 +1 ##\n+application/octet-stream\n\\ No newline at end of property\n",
  ],
  cvs: [
    "Index: a.txt\n===================================================================\nRCS file: /srv/cvsroot/proj/a.txt,v\nretrieving revision 1.1\nretrieving revision 1.2\ndiff -u -r1.1 -r1.2\n--- a.txt\t30 Dec 2026 05:55:26 -0000\t1.1\n+++ a.txt\t30 Dec 2026 05:55:27 -0000\t1.2\n@@ -1 +1,2 @@\n one\n+two",
    "Index: data.txt\n===================================================================\nRCS file: /srv/cvsroot/proj/data.txt,v\nretrieving revision 1.1\nretrieving revision 1.2\ndiff -u -r1.1 -r1.2\n--- data.txt\t30 Dec 2026 05:55:26 -0000\t1.1\n+++ data.txt\t30 Dec 2026 05:55:27 -0000\t1.2\n@@ -1 +1,2 @@\n one\n+two",
    'Index: say "hi".txt\n===================================================================\nRCS file: say "hi".txt\ndiff -N say "hi".txt\n--- say "hi".txt\t30 Dec 2026 05:55:26 -0000\t1.1\n+++ /dev/null\t1 Jan 1970 00:00:00 -0000\n@@ -1 +0,0 @@\n-one',
    "Index: sub/a.txt\n===================================================================\nRCS file: /srv/cvsroot/proj/sub/a.txt,v\nretrieving revision 1.1\nretrieving revision 1.2\ndiff -u -r1.1 -r1.2\n--- sub/a.txt\t30 Dec 2026 05:55:26 -0000\t1.1\n+++ sub/a.txt\t30 Dec 2026 05:55:27 -0000\t1.2\n@@ -1 +1,2 @@\n one\n+two\n",
  ],
  bzr: [
    "=== modified file 'a.txt' (properties changed: -x to +x)",
    "=== modified file 'data.txt'\n--- old/data.txt\t2026-12-30 05:50:44 +0000\n+++ new/data.txt\t2026-12-30 05:50:44 +0000\n@@ -1,1 +1,2 @@\n one\n+two\n",
    "=== modified file 'sub/a.txt'\n--- old/sub/a.txt\t2026-12-30 05:50:44 +0000\n+++ new/sub/a.txt\t2026-12-30 05:50:44 +0000\n@@ -1,1 +1,2 @@\n one\n+two\n",
    "=== modified file 'x => y.txt'\n--- old/x => y.txt\t2026-12-30 05:50:44 +0000\n+++ new/x => y.txt\t2026-12-30 05:50:44 +0000\n@@ -1,1 +1,2 @@\n one\n+two\n",
    "=== renamed file 'it's.txt' => 'it's now.txt'",
    "=== added symlink 'link'\n=== target is 'a.txt'\n",
    '=== modified file \'say "hi".txt\'\n--- old/say "hi".txt\t2026-12-30 05:50:44 +0000\n+++ new/say "hi".txt\t2026-12-30 05:50:44 +0000\n@@ -1,1 +1,2 @@\n one\n+two\n\n',
  ],
  fossil: [
    "ADDED   added.txt\nIndex: added.txt\n==================================================================\n--- added.txt\n+++ added.txt\n@@ -0,0 +1,1 @@\n+new\n",
    "Index: data.txt\n==================================================================\n--- data.txt\n+++ data.txt\n@@ -1,1 +1,2 @@\n one\n+two\n",
    "Index: sub/a.txt\n==================================================================\n--- sub/a.txt\n+++ sub/a.txt\n@@ -1,1 +1,2 @@\n one\n+two\n",
    "DELETED café.txt\nIndex: café.txt\n==================================================================\n--- café.txt\n+++ café.txt\n@@ -1,2 +0,0 @@\n-one\n-two\n",
    'Index: say "hi".txt\n==================================================================\n--- say "hi".txt\n+++ say "hi".txt\n@@ -1,1 +1,2 @@\n one\n+two\n',
    "Index: tab\there.txt\n==================================================================\n--- tab\there.txt\n+++ tab\there.txt\n@@ -1,1 +1,2 @@\n one\n+two\n\n",
  ],
};

test.each([
  ["git", "a.txt", [0]],
  ["git", "data.txt", [1]],
  ["git", "sub/a.txt", [2]],
  ["git", 'say "hi".txt', [3, 10, 12]],
  ["git", "tab\there.txt", [4]],
  ["git", "back\\slash.txt", [5]],
  ["git", "line\nfeed.txt", [6]],
  ["git", "bell\u0001.txt", [7]],
  ["git", "with space.txt", [8]],
  ["git", "café.txt", [9]],
  ["git", "moved.txt", [9]],
  ["git", "said.txt", [10]],
  ["git", "bin.dat", [11]],
  ["git", "txt", []],
  ["hg", "a.txt", [0]],
  ["hg", "data.txt", [1]],
  ["hg", "sub/a.txt", [2]],
  ["hg", 'say "hi".txt', [3]],
  ["hg", "tab\there.txt", [4]],
  ["hg", "with space.txt", [5]],
  ["hg", "bin.dat", [6]],
  ["hg in Git's form", "data.txt", [0]],
  ["hg in Git's form", "moved.txt", [0]],
  ["hg in Git's form", "bin.dat", [1]],
  ["hg in Git's form", 'say "hi".txt', [2]],
  ["svn", "a.txt", [0]],
  ["svn", "data.txt", [1]],
  ["svn", "sub/a.txt", [2]],
  ["svn", 'say "hi".txt', [3]],
  ["svn", "sub", [4]],
  ["svn", "bin.dat", [5]],
  ["cvs", "a.txt", [0]],
  ["cvs", "data.txt", [1]],
  ["cvs", 'say "hi".txt', [2]],
  ["cvs", "sub/a.txt", [3]],
  ["bzr", "a.txt", [0]],
  ["bzr", "data.txt", [1]],
  ["bzr", "sub/a.txt", [2]],
  ["bzr", "x => y.txt", [3]],
  ["bzr", "it's.txt", [4]],
  ["bzr", "it's now.txt", [4]],
  ["bzr", "link", [5]],
  ["bzr", 'say "hi".txt', [6]],
  ["fossil", "added.txt", [0]],
  ["fossil", "data.txt", [1]],
  ["fossil", "sub/a.txt", [2]],
  ["fossil", "café.txt", [3]],
  ["fossil", 'say "hi".txt', [4]],
  ["fossil", "tab\there.txt", [5]],
])("in a patch of %s the part for %j is sections %j", (form, path, shown) => {
  const sections = patches[form] ?? [];
  const kind = form.split(" ", 1)[0] ?? "";
  expect(patchForPath(sections.join("\n"), path, kind)).toBe(
    shown.map((index) => sections[index]).join("\n"),
  );
});
