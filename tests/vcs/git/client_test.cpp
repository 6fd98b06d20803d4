// What is particular to Git, on the real client.

#include "platform/files.h"
#include "support/real/git.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

// Passes the address of real_git as the parameter, so the shared EveryKind tests run on this
// client too.
INSTANTIATE_TEST_SUITE_P(Git, EveryKind, Values(&real_git));

// The tests act through on_copy and use git directly to prepare states behind its back or to check
// the outcome independently.
class GitCopy : public WorkingCopyTest {
 protected:
  GitCopy() : WorkingCopyTest(real_git) {}

  std::string git(Texts arguments) const {
    arguments.insert(arguments.begin(), "git");
    return run(root, arguments);
  }

  // newFiles stays empty even when a test names an untracked file such as sent.txt, so naming it
  // in files has to be enough to get it committed.
  void commit(const Texts& files) {
    on_copy("commit", {{"message", "Work"}, {"files", files}, {"newFiles", Texts()}});
  }
};

TEST_F(GitCopy, ARenameIsRevertedAndCommittedWithItsOldName) {
  git({"mv", "notes.txt", "src/moved.txt"});
  EXPECT_EQ(on_copy("status")["changes"],
            Json::parse(R"([{"path":"src/moved.txt","staged":true,"state":"renamed"}])"));
  // Only the new name lies in src; the old one, notes.txt, is outside the folder named and must
  // come back all the same.
  on_copy("revert", {{"files", {"src"}}});
  EXPECT_EQ(files_in(root), first_files());
  EXPECT_THAT(real->uncommitted(root), IsEmpty());

  git({"mv", "notes.txt", "src/moved.txt"});
  // Only the new name is given. If the deletion of notes.txt were left out of the commit, it would
  // remain as an uncommitted change.
  commit({"src/moved.txt"});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", "HEAD"}})["files"]),
            (States{{"src/moved.txt", "renamed"}}));
  // "First" appears only if the log follows the file back through its rename.
  EXPECT_THAT(column(on_copy("file_log", {{"file", "src/moved.txt"}}), "message"),
              ElementsAre("Work", "First"));
}

TEST_F(GitCopy, ANewFileUnderARenamedFilesOldNameIsLeftAlone) {
  git({"mv", "notes.txt", "moved.txt"});
  git({"mv", "A.txt", "B.txt"});
  // Both old names are taken again by unversioned content. Undoing the first rename would normally
  // restore notes.txt, which here would overwrite that content.
  write("notes.txt", "precious\n");
  write("A.txt", "not ready\n");
  on_copy("revert", {{"files", {"moved.txt"}}});
  commit({"B.txt"});
  EXPECT_EQ(read("notes.txt"), "precious\n");
  // The empty format leaves just the paths. A.txt would be listed too if its new content had
  // slipped into the commit.
  EXPECT_EQ(git({"show", "--name-only", "--format="}), "B.txt\n");
}

TEST_F(GitCopy, RevertingAFolderKeepsTheFilesAddedInIt) {
  // The byte E4 alone is not valid UTF-8, so this path must be handled as plain bytes. The folder
  // new holds no committed file, so there is nothing in HEAD to restore for it.
  const Files added = {{"src/added.c", "a\n"}, {"src/Latin-1 \xE4", "b\n"}, {"new/only.c", "c\n"}};
  for (const auto& [path, content] : added) write(path, content);
  git({"add", "--all"});
  write("src/intended.c", "d\n");
  // Intent-to-add puts the path in the index without its content, a different state from the fully
  // added files above.
  git({"add", "--intent-to-add", "src/intended.c"});
  write("src/main.c", "edited\n");

  on_copy("revert", {{"files", {"src", "new"}}});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
  EXPECT_THAT(files_in(root), AllOf(IsSupersetOf(added), IsSupersetOf(first_files())));
  EXPECT_EQ(read("src/intended.c"), "d\n");
}

TEST_F(GitCopy, RevertDeletesNothingThatStandsInAFilesPlace) {
  git({"mv", "süb dir/in.txt", "moved.txt"});
  run(root, {"rm", "-r", "notes.txt", "src", "süb dir"});
  // Three obstacles: a folder where the file notes.txt belongs, and plain files where the folders
  // src and "süb dir" belong. The last one blocks the old name of moved.txt.
  for (const char* path : {"notes.txt/inner", "src", "süb dir"}) write(path, "precious\n");
  const auto before = files_in(root);
  for (const char* file : {"notes.txt", "src/main.c", "moved.txt"}) {
    EXPECT_THAT(error_on_copy("revert", {{"files", {file}}}), HasSubstr("is in the way"));
  }
  // Comparing the whole tree also catches a revert that reports the obstacle after it has already
  // removed something.
  EXPECT_EQ(files_in(root), before);
}

TEST_F(GitCopy, AnUpdateThatEndsInAConflictSaysSoAndCanBeFinished) {
  const auto colleague = fresh_copy();
  write_file(colleague + "/notes.txt", "theirs\n");
  real->commit(colleague, "Theirs");
  write("notes.txt", "mine\n");
  commit({"notes.txt"});
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left a conflict in notes.txt"));

  write("notes.txt", "both\n");
  on_copy("resolve", {{"files", {"notes.txt"}}});
  // Adds a deletion to the commit that ends the merge. Git refuses a commit limited to chosen
  // paths while a merge is open, so passing the names straight on would fail.
  platform::remove_file(in_copy("A.txt"));
  commit({"A.txt", "notes.txt"});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
  // Two parents show that the merge was really concluded and did not become an ordinary commit.
  EXPECT_THAT(on_copy("log")[0]["parents"], SizeIs(2));
}

TEST_F(GitCopy, AVersionedFileInAnIgnoredFolderCanBeCommitted) {
  write("#draft#", "noise\n");
  // In an ignore file a leading "#" starts a comment, so the pattern has to be escaped to have an
  // effect.
  on_copy("ignore", {{"pattern", "#draft#"}});
  EXPECT_TRUE(real->is_ignored(root, "#draft#"));
  // Ignore rules apply to untracked files; src/main.c is already versioned and must still be
  // accepted.
  on_copy("ignore", {{"pattern", "src/"}});
  write("src/main.c", "edited\n");
  commit({"src/main.c"});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(GitCopy, NamesThatGitQuotesOrReadsAsMagicMeanThatOneFile) {
  // As pathspecs, "*" matches everything and a leading ":" introduces magic. The arrow resembles a
  // rename, Git quotes the backslash, line feed and quote in its listings, and trimming would lose
  // the last space.
  const Texts names = {"*", ":!x", ":(top)y", "a -> b", "back\\slash", "line\nfeed", "q\"uote", "trailing "};
  // The bait: an edit that a "*" read as a pattern would commit, remove or revert along with the
  // rest.
  write("A.txt", "precious\n");
  for (const auto& name : names) write(name, "mine\n");
  commit(names);
  EXPECT_THAT(column(on_copy("show_revision", {{"id", "HEAD"}})["files"], "path"),
              UnorderedElementsAreArray(names));
  EXPECT_THAT(column(on_copy("browse", {{"sub", ""}, {"rev", "HEAD"}}), "name"), IsSupersetOf(names));
  for (const auto& name : names) {
    EXPECT_THAT(column(on_copy("blame", {{"file", name}}), "text"), ElementsAre("mine")) << name;
  }
  // No file has this literal name, while as a pattern it would match A.txt and notes.txt.
  EXPECT_EQ(on_copy("base_text", {{"file", "*.txt"}}), "");
  on_copy("remove_files", {{"files", names}});
  on_copy("revert", {{"files", names}});
  EXPECT_EQ(changes(), (States{{"A.txt", "modified"}}));
}

TEST_F(GitCopy, TheUsersSettingsChangeNoAnswerAndStartNoTool) {
  // The tool leaves a file behind when it runs, so the check at the end can tell whether anything
  // started it.
  const auto tool = stand_in("tool", "touch '" + at("started") + "'");
  write_file(home(".config/git/config"),
             "[color]\ndiff = always\n[column]\nui = always\n[diff]\nnoprefix = true\nmnemonicPrefix = true\n"
             "external = " +
                 tool + "\n[core]\neditor = " + tool + "\n");
  git({"tag", "a"});
  git({"tag", "b"});
  EXPECT_THAT(on_copy("tags").get<Texts>(), UnorderedElementsAre("a", "b"));
  // Colour codes would come between the line feed and the plus sign, and noprefix would drop the
  // "b/".
  EXPECT_THAT(on_copy("show_revision", {{"id", "HEAD"}})["patch"].get<std::string>(),
              AllOf(HasSubstr("\n+++ b/"), HasSubstr("\n+capital\n")));

  // The length 10 counts three letters, the NUL and six letters; without it the string would end
  // at the NUL and not be binary.
  write("notes.txt", std::string("now\0binary", 10));
  on_copy("save_patch", {{"dest", at("work.patch")}});
  const auto other = fresh_copy();
  run(other, {"git", "apply", at("work.patch")});
  // The patch must recreate the binary file in a second copy, so a mere note that binary files
  // differ is not enough.
  EXPECT_EQ(files_in(other), files_in(root));

  // A signed tag needs a message.
  git({"config", "tag.gpgSign", "true"});
  error_on_copy("tag", {{"name", "c"}});
  EXPECT_FALSE(platform::exists(at("started")));
}

TEST_F(GitCopy, ReadsNeverWriteTheIndex) {
  // Unchanged but for its time: what Git would like to note in the index.
  run(root, {"touch", "-d", "2001-01-01", "notes.txt"});
  const auto index = read(".git/index");
  EXPECT_THAT(changes(), IsEmpty());
  on_copy("diff", {{"file", "notes.txt"}});
  EXPECT_EQ(error_on_copy("save_patch", {{"dest", at("p")}}), "There are no changes to put in a patch.");
  // Compares with == inside EXPECT_TRUE, so a failure does not print two binary files.
  EXPECT_TRUE(read(".git/index") == index);
}

TEST_F(GitCopy, GetLatestLeadsFromAnOldRevisionToTheNewestOfTheBranch) {
  const auto colleague = fresh_copy();
  write_file(colleague + "/notes.txt", "theirs\n");
  real->commit(colleague, "Theirs");
  // Git tells where it has left the copy on its standard error alone.
  EXPECT_THAT(on_copy("update_to", {{"rev", "HEAD"}}).get<std::string>(), StartsWith("HEAD is now at"));
  write("A.txt", "mine\n");
  // HEAD is detached by now, so there is no current branch to pull into: the update has to return
  // to main first, and carry the edit of A.txt along.
  on_copy("update");
  EXPECT_EQ(real->current_branch(root), "main");
  EXPECT_EQ(read("notes.txt"), "theirs\n");
  EXPECT_EQ(read("A.txt"), "mine\n");
}

TEST_F(GitCopy, TheWayBackLeadsToTheBranchLeftAndStrandsNoCommit) {
  // The branch is made by Git itself, so the way back cannot depend on having seen the switch.
  git({"switch", "-c", "feature"});
  write("notes.txt", "on the branch\n");
  commit({"notes.txt"});
  on_copy("update_to", {{"rev", "main"}});
  // While the copy is on no branch, the current one is reported as HEAD.
  EXPECT_EQ(on_copy("branches"), Json({{"current", "HEAD"}, {"all", {"feature", "main"}}}));
  on_copy("update_to", {{"rev", ""}});
  EXPECT_EQ(real->current_branch(root), "feature");

  on_copy("update_to", {{"rev", "main"}});
  write("A.txt", "on no branch\n");
  // This commit belongs to no branch. Each of the three ways of leaving it must be refused, until
  // creating a branch gives it a name.
  commit({"A.txt"});
  EXPECT_THAT(error_on_copy("update_to", {{"rev", ""}}), HasSubstr("on no branch"));
  EXPECT_THAT(error_on_copy("update_to", {{"rev", "main"}}), HasSubstr("on no branch"));
  EXPECT_THAT(error_on_copy("switch_branch", {{"name", "main"}, {"create", false}}),
              HasSubstr("on no branch"));
  on_copy("switch_branch", {{"name", "rescued"}, {"create", true}});

  on_copy("update_to", {{"rev", "main"}});
  // The branch last left is found through this log; without it the answer must be an error rather
  // than a guess.
  platform::remove_file(in_copy(".git/logs/HEAD"));
  EXPECT_THAT(error_on_copy("update_to", {{"rev", ""}}), HasSubstr("which branch"));
}

TEST_F(GitCopy, ABranchIsNotTakenForTheTagOfTheSameName) {
  on_copy("tag", {{"name", "v1"}});
  // Git resolves a bare v1 to the tag first. The tag stays on the first commit, which main already
  // contains, so merging it would bring nothing. The branch listing must also say v1, not
  // heads/v1.
  on_copy("switch_branch", {{"name", "v1"}, {"create", true}});
  write("notes.txt", "on the branch\n");
  commit({"notes.txt"});
  EXPECT_EQ(on_copy("branches"), Json({{"current", "v1"}, {"all", {"main", "v1"}}}));
  on_copy("switch_branch", {{"name", "main"}, {"create", false}});
  on_copy("merge", {{"from", "v1"}});
  EXPECT_EQ(read("notes.txt"), "on the branch\n");
}

TEST_F(GitCopy, HistoryLeavesOutTheStashAndShowsWhatAMergeBrought) {
  on_copy("switch_branch", {{"name", "feature"}, {"create", true}});
  write("src/new.c", "from the branch\n");
  on_copy("commit", {{"message", "On the branch"}, {"files", {"src/new.c"}}, {"newFiles", {"src/new.c"}}});
  EXPECT_THAT(on_copy("switch_branch", {{"name", "main"}, {"create", false}}).get<std::string>(),
              HasSubstr("Switched to branch 'main'"));
  // A commit on main as well prevents a fast-forward, so that a real merge commit arises.
  write("notes.txt", "on the main line\n");
  commit({"notes.txt"});
  on_copy("merge", {{"from", "feature"}});
  write("A.txt", "put aside\n");
  // A stash is stored as commits under a ref of its own, which a log of all refs would list.
  git({"stash"});

  EXPECT_THAT(column(on_copy("log"), "message"),
              UnorderedElementsAre("Merge branch 'feature'", "On the branch", "Work", "First"));
  const auto merge = on_copy("show_revision", {{"id", "HEAD"}});
  // Compared with its first parent, the merge adds src/new.c alone; notes.txt was already on main.
  // Git's default combined diff would be empty for such a clean merge.
  EXPECT_EQ(states_of(merge["files"]), (States{{"src/new.c", "added"}}));
  EXPECT_THAT(merge["patch"].get<std::string>(), HasSubstr("+from the branch"));
}

TEST_F(GitCopy, BrowseAtTheNewestListsTheCopysOwnBranch) {
  const auto browse = [&] { return column(on_copy("browse", {{"sub", ""}, {"rev", ""}}), "name"); };
  on_copy("switch_branch", {{"name", "feature"}, {"create", true}});
  write("sent.txt", "sent\n");
  commit({"sent.txt"});
  on_copy("push");
  // Committed after the push, so the server does not have it. An empty rev lists the pushed state
  // of a branch, but unsent has none and falls back to its local commits.
  write("kept.txt", "kept\n");
  commit({"kept.txt"});
  EXPECT_THAT(browse(), AllOf(Contains("sent.txt"), Not(Contains("kept.txt"))));
  on_copy("switch_branch", {{"name", "unsent"}, {"create", true}});
  EXPECT_THAT(browse(), AllOf(Contains("sent.txt"), Contains("kept.txt")));
  on_copy("switch_branch", {{"name", "main"}, {"create", false}});
  EXPECT_THAT(browse(), Not(Contains("sent.txt")));
}

TEST_F(GitCopy, AMessageBeyondTheLimitOfACommandLineIsCommittedWhole) {
  // 200 << 10 is 204800 bytes, more than the 131072 Linux usually allows for one argument. The
  // leading dash would also make the text look like an option.
  const auto message = "-Grüße, " + std::string(200 << 10, 'm');
  write("notes.txt", "long\n");
  on_copy("commit", {{"message", message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}});
  // One line feed ends the stored message, the other is added by the log.
  EXPECT_EQ(git({"log", "-1", "--format=%B"}), message + "\n\n");
}

TEST_F(GitCopy, ARepositoryWithoutACommitGetsItsFirst) {
  root = at("new");
  write("a.txt", "a\n");
  git({"init"});
  EXPECT_EQ(on_copy("status")["branch"], "main");
  EXPECT_THAT(on_copy("log"), IsEmpty());
  on_copy("add_files", {{"files", {"a.txt"}}});
  // Without a commit there is no HEAD to restore from; reverting can only take the file out of the
  // index, and must leave it on disk.
  on_copy("revert", {{"files", {"a.txt"}}});
  EXPECT_EQ(changes(), (States{{"a.txt", "untracked"}}));
  commit({"a.txt"});
  EXPECT_THAT(column(on_copy("log"), "message"), ElementsAre("Work"));
}

}  // namespace
}  // namespace pelko::test
