// What is particular to Mercurial, on the real client.

#include "platform/files.h"
#include "support/real/hg.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

// Runs the shared EveryKind tests on Mercurial, with the address of real_hg as their parameter.
INSTANTIATE_TEST_SUITE_P(Mercurial, EveryKind, Values(&real_hg));

class MercurialCopy : public WorkingCopyTest {
 protected:
  MercurialCopy() : WorkingCopyTest(real_hg) {}

  // Commits through the client itself. With --addremove, new files are added and missing ones
  // removed, so whatever else has changed in the copy goes into the commit too.
  void commit_text(const std::string& file, const std::string& text) {
    write(file, text);
    run(root, {"hg", "commit", "--addremove", "-m", "Work"});
  }

  void switch_to(const std::string& name, bool create = false) {
    on_copy("switch_branch", {{"name", name}, {"create", create}});
  }

  // An empty rev asks for the way back to the branch the copy was on.
  void move_to(const std::string& rev) { on_copy("update_to", {{"rev", rev}}); }
};

TEST_F(MercurialCopy, ARevertOfAFileItDoesNotKnowFails) {
  write("new.txt", "precious\n");
  write("notes.txt", "edited\n");
  EXPECT_THAT(error_on_copy("revert", {{"files", {"new.txt", "notes.txt"}}}),
              HasSubstr("file not managed: new.txt"));
  EXPECT_EQ(read("new.txt"), "precious\n");
  // The failure concerns new.txt alone: notes.txt, named in the same request, is still reverted.
  EXPECT_THAT(changes(), Not(Contains(Pair("notes.txt", _))));
}

TEST_F(MercurialCopy, NoNameOrMessageIsReadAsAPatternOrAnOption) {
  // Unprotected, these are pattern kinds: listfile: reads patterns from A.txt, and set:modified()
  // selects the edited notes.txt. The first name turns into notes.txt if its space is trimmed.
  const Texts names = {" notes.txt", "glob:*", "listfile:A.txt", "re:.*", "set:modified()"};
  write("notes.txt", "precious\n");
  for (const auto& name : names) write(name, "mine\n");
  // Taken as an option, this would install a hook that always fails and so stop the commit.
  const std::string message = "--config=hooks.pre-commit=false";
  on_copy("commit", {{"message", message}, {"files", names}, {"newFiles", names}});
  EXPECT_EQ(on_copy("log")[0]["message"], message);
  // Nor does one beyond the system's limit for a command line fail.
  const auto long_message = "Grüße, " + std::string(200 << 10, 'm');
  write("notes.txt", "long\n");
  // Revisions count from 0: the first commit, the one with the odd names, then this one as 2.
  EXPECT_THAT(on_copy("commit", {{"message", long_message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}})
                  .get<std::string>(),
              HasSubstr("committed changeset 2:"));
  EXPECT_EQ(on_copy("log")[0]["message"], long_message);
  // The long commit has taken in the earlier edit, so notes.txt is modified anew to serve as bait
  // for the removal and the revert.
  write("notes.txt", "precious\n");

  on_copy("remove_files", {{"files", names}});
  EXPECT_THAT(changes(), Contains(Pair(" notes.txt", "deleted")));
  on_copy("revert", {{"files", names}});
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}}));
}

TEST_F(MercurialCopy, ARefusedRemovalDeletesNothing) {
  write("notes.txt", "precious\n");
  const auto before = files_in(root);
  // A.txt comes first and is unchanged, so it would already be gone if files were checked and
  // deleted one at a time.
  EXPECT_THAT(error_on_copy("remove_files", {{"files", {"A.txt", "notes.txt"}}}),
              HasSubstr("notes.txt has changes that are not committed"));
  EXPECT_EQ(files_in(root), before);
}

TEST_F(MercurialCopy, AFileThatWasAddedAndThenDeletedHoldsNoCommitUp) {
  write("short-lived.txt", "new\n");
  // Sets up three kinds of absence: a file added and then lost, a recorded removal of A.txt, and
  // notes.txt deleted without Mercurial being told. One commit has to settle them all.
  real->add(root, "short-lived.txt");
  real->remove(root, "A.txt");
  run(root, {"rm", "short-lived.txt", "notes.txt"});
  commit_changes("Tidy");
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(MercurialCopy, AConflictStartsNoToolAndCanBeReverted) {
  const auto tool = stand_in("tool", "touch '" + at("started") + "'");
  // Names the tool both as the general merge tool and for each file pattern, so overriding just
  // one of the settings would still start it.
  write_file(home(".config/hg/hgrc"), "[ui]\nmerge = " + tool + "\n[merge-patterns]\n** = " + tool + "\n");
  // The tag of the same name marks the revision before the branch.
  on_copy("tag", {{"name", "v1"}});
  run(root, {"hg", "branch", "--force", "v1"});
  commit_text("notes.txt", "theirs\n");
  switch_to("default");
  commit_text("notes.txt", "mine\n");

  // Mercurial looks a name up among tags before branches. The tagged revision is an ancestor of
  // default, so merging it could not produce this conflict.
  EXPECT_THAT(error_on_copy("merge", {{"from", "v1"}}), HasSubstr("left a conflict in notes.txt"));
  EXPECT_FALSE(platform::exists(at("started")));
  EXPECT_THAT(read("notes.txt"), AllOf(HasSubstr("mine"), HasSubstr("theirs")));
  on_copy("revert", {{"files", {"notes.txt"}}});
  // The revert returns to this side's committed text and must also clear the conflict mark.
  EXPECT_EQ(read("notes.txt"), "mine\n");
  EXPECT_THAT(changes(), Not(Contains(Pair(_, "conflict"))));
}

TEST_F(MercurialCopy, TheWayBackLeadsToTheBranchLeft) {
  // Spaces and parentheses have a meaning in Mercurial's revision expressions, so the name has to
  // be quoted there.
  const std::string branch = "my (odd) branch";
  switch_to(branch, true);
  // The branch has no commit yet and exists only as the copy's setting, which looking up its
  // newest revision would not find.
  move_to("");
  EXPECT_EQ(real->current_branch(root), branch);
  commit_text("notes.txt", "on the branch\n");
  switch_to("default");
  commit_text("A.txt", "the tip\n");
  switch_to(branch);

  // Both stops lie on default, and going to a revision also changes the copy's branch. The way
  // back must therefore remember the branch from before the first move.
  move_to("0");
  move_to("tip");
  move_to("");
  EXPECT_EQ(real->current_branch(root), branch);
  EXPECT_EQ(read("notes.txt"), "on the branch\n");

  // Once the user has gone to another branch, by whatever means, that one counts.
  move_to("tip");
  // The tip is already on default, so no file changes here, yet the choice must replace the
  // remembered branch.
  switch_to("default");
  move_to("");
  EXPECT_EQ(real->current_branch(root), "default");
  move_to("0");
  run(root, {"hg", "update", branch});
  move_to("");
  EXPECT_EQ(real->current_branch(root), branch);

  // Getting the latest leads there too.
  move_to("0");
  // An update from an old revision must lead to the remembered branch as well, not to the newest
  // revision of default.
  on_copy("update");
  EXPECT_EQ(real->current_branch(root), branch);
  EXPECT_EQ(read("notes.txt"), "on the branch\n");
}

TEST_F(MercurialCopy, BrowseAtTheNewestListsTheCopysOwnBranchWithNamesAsTheyAre) {
  const auto browse = [&](const std::string& folder) {
    return column(on_copy("browse", {{"sub", folder}, {"rev", ""}}), "path");
  };
  switch_to("other", true);
  // Before its first commit, the branch holds what the copy's revision holds.
  EXPECT_THAT(browse(""), Contains("notes.txt"));
  commit_text(" other /in ", "on the branch\n");
  // The branch committed to last is the tip.
  switch_to("default");
  // The tip is now on other, so a listing taken from the tip would show " other " here.
  EXPECT_THAT(browse(""), AllOf(Contains("notes.txt"), Not(Contains(" other "))));
  switch_to("other");
  EXPECT_THAT(browse(""), Contains(" other "));
  EXPECT_THAT(browse(" other "), ElementsAre(" other /in "));
}

TEST_F(MercurialCopy, UpdateAndPushSucceedOnlyWhenTheWorkHasArrived) {
  // Mercurial exits with status 1 when there is nothing to push; that must not be taken for a
  // failure.
  EXPECT_THAT(on_copy("push").get<std::string>(), HasSubstr("no changes found"));
  const auto colleague = fresh_copy();
  write_file(colleague + "/new.txt", "theirs\n");
  real->add(colleague, "new.txt");
  real->commit(colleague, "Theirs");

  // The first try fetches the work, and cannot put it in place.
  write("new.txt", "in the way\n");
  error_on_copy("update");
  EXPECT_EQ(read("new.txt"), "in the way\n");
  platform::remove_file(in_copy("new.txt"));
  // The changeset was already fetched by the failed try, so this pull finds nothing new and the
  // files must be updated nonetheless.
  on_copy("update");
  EXPECT_EQ(read("new.txt"), "theirs\n");

  write_file(colleague + "/new.txt", "theirs again\n");
  real->commit(colleague, "Theirs again");
  // Both sides now have a commit on the same parent. The push would create a second head, and a
  // pull leaves the copy on its own head, so neither may report success.
  commit_text("notes.txt", "mine\n");
  EXPECT_THAT(error_on_copy("push"), HasSubstr("new remote head"));
  EXPECT_THAT(error_on_copy("update"), HasSubstr("not in your files yet"));
}

TEST_F(MercurialCopy, AnIgnoredPatternIsAlwaysReadAsAGlob) {
  // Begins with no list, one in the default regexp syntax, and one that ends in a regexp section,
  // within a comment that has no line feed and is not valid UTF-8. An added glob must work after
  // each.
  for (const std::string list : {"", "\\.bak$\n", "syntax: glob\n*.o\nsyntax: regexp\n# \xE4"}) {
    write(".hgignore", list);
    // "#a#" would be a comment if written as it is, and "re:(" a broken regular expression.
    for (const auto& [pattern, file] : Files{{"*.log", "src/a.log"}, {"#a#", "#a#"}, {"re:(", "re:("}}) {
      write(file, "noise\n");
      EXPECT_EQ(on_copy("ignore", {{"pattern", pattern}}), pattern + " is ignored from now on.");
      EXPECT_EQ(on_copy("ignore", {{"pattern", pattern}}), pattern + " is already ignored.");
    }
    // The brace is never closed. The pattern must be refused before it reaches the list, which the
    // next check needs to be readable.
    error_on_copy("ignore", {{"pattern", "a{b"}});
    EXPECT_EQ(changes(), (States{{".hgignore", "untracked"}})) << list;
    // What the user had written stays in front, unaltered; an empty list gets a syntax line first,
    // since the default is regexp.
    EXPECT_THAT(read(".hgignore"), StartsWith(list.empty() ? "syntax: glob\n" : list));
  }
}

TEST_F(MercurialCopy, APatchHoldsEveryChangeWhateverTheSettings) {
  // ignorews would leave out changes in spacing, and noprefix and colour would alter the form of
  // the patch.
  write_file(home(".config/hg/hgrc"), "[diff]\nignorews = true\nnoprefix = true\n[ui]\ncolor = always\n");
  write("notes.txt", "one\n  two\nthree\n");
  // Mercurial's plain diff format cannot carry binary content, so the patch has to be in the Git
  // format.
  write("A.txt", std::string("now\0binary", 10));
  on_copy("save_patch", {{"dest", at("work.patch")}});
  const auto other = fresh_copy();
  run(other, {"hg", "import", "--no-commit", at("work.patch")});
  EXPECT_EQ(files_in(other), files_in(root));
}

}  // namespace
}  // namespace pelko::test
