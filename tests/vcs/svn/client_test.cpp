#include <filesystem>

#include "platform/files.h"
#include "support/real/svn.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

INSTANTIATE_TEST_SUITE_P(Svn, EveryKind, Values(&real_svn));

class Svn : public WorkingCopyTest {
 protected:
  Svn() : WorkingCopyTest(&real_svn) {}

  std::string svn(Texts arguments) const {
    arguments.insert(arguments.begin(), "svn");
    return run(root, arguments);
  }

  void commit(const Texts& files, const Texts& new_files = {}) {
    on_copy("commit", {{"message", "Work"}, {"files", files}, {"newFiles", new_files}});
  }

  void switch_to(const std::string& name, bool create = false) {
    on_copy("switch_branch", {{"name", name}, {"create", create}});
  }

  void colleague_commits(const std::string& file, const std::string& text) {
    const auto theirs = fresh_copy();
    write_file(theirs + "/" + file, text);
    real->commit(theirs, "Theirs");
  }

  // Ends on the trunk.
  void commit_on_branch(const std::string& name, const Files& files) {
    switch_to(name, true);
    for (const auto& [file, text] : files) write(file, text);
    commit_changes("On " + name);
    switch_to("^/trunk");
  }
};

TEST_F(Svn, NamesThatSvnReadsAsSomethingElseMeanThatOneFile) {
  const Texts names = {"@top", "src/@x", "end@", "a@1", "^/trunk", "p%41/in", "notes.txt ", "x (from y)"};
  for (const auto& name : names) write(name, "old " + name + "\n");
  commit(names, names);
  EXPECT_THAT(column(on_copy("show_revision", {{"id", "r3"}})["files"], "path"), IsSupersetOf(names));
  EXPECT_THAT(column(on_copy("browse", {{"sub", "p%41"}, {"rev", ""}}), "path"), ElementsAre("p%41/in"));

  write("notes.txt", "precious\n");
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    write(name, "new\n");
    EXPECT_EQ(changes()[name], "modified");
    EXPECT_EQ(on_copy("base_text", {{"file", name}}), "old " + name + "\n");
    EXPECT_THAT(on_copy("diff", {{"file", name}}).get<std::string>(), HasSubstr("-old " + name));
    on_copy("revert", {{"files", {name}}});
    EXPECT_THAT(real->uncommitted(root), ElementsAre("notes.txt"));
  }
}

TEST_F(Svn, BranchesWithAwkwardNamesCanBeMadeLeftMergedAndCheckedOut) {
  for (const std::string name : {"fix@2", "@ü 50%41#"}) {
    SCOPED_TRACE(name);
    const auto branch = "^/branches/" + name;
    commit_on_branch(name, {{"A.txt", name}});
    EXPECT_THAT(on_copy("branches")["all"].get<Texts>(), Contains(branch));
    switch_to(branch);
    EXPECT_EQ(on_copy("branches")["current"], branch);
    EXPECT_THAT(column(on_copy("browse", {{"sub", "src"}, {"rev", ""}}), "name"), ElementsAre("main.c"));
    switch_to("^/trunk");
    on_copy("merge", {{"from", branch}});
    EXPECT_EQ(read("A.txt"), name);
    commit_changes("Merged");
  }
  on_copy("tag", {{"name", "v@1"}});
  EXPECT_THAT(on_copy("tags").get<Texts>(), ElementsAre("v@1"));

  call("clone",
       {{"kind", "svn"}, {"url", replace_all(address, "trunk", "branches/fix@2")}, {"dest", at("a@b")}});
  EXPECT_EQ(platform::read_file(at("a@b/A.txt")), "fix@2");
}

TEST_F(Svn, TheListLeadsBackToWhereTheBranchWasMadeFrom) {
  root = at("part");
  real->check_out(address + "/src", root);
  switch_to("x", true);
  EXPECT_THAT(on_copy("branches")["all"].get<Texts>(), IsSupersetOf({"^/trunk/src", "^/trunk"}));
}

TEST_F(Svn, ABranchOrTagHoldsTheLastCommitAndNoUncommittedWork) {
  write("notes.txt", "committed\n");
  on_copy("remove_files", {{"files", {"-dash.txt"}}});
  commit_changes("Just now");
  write("A.txt", "not ready\n");
  on_copy("remove_files", {{"files", {"src/main.c"}}});

  on_copy("tag", {{"name", "v1"}});
  switch_to("x", true);
  for (const char* copy : {"^/tags/v1", "^/branches/x"}) {
    EXPECT_EQ(svn({"diff", "--summarize", "^/trunk", copy}), "") << copy;
  }
  EXPECT_EQ(changes(), (States{{"A.txt", "modified"}, {"src/main.c", "deleted"}}));

  EXPECT_EQ(error_on_copy("tag", {{"name", "v1"}}), "^/tags/v1 already exists.");
  EXPECT_EQ(error_on_copy("switch_branch", {{"name", "x"}, {"create", true}}),
            "^/branches/x already exists.");
}

TEST_F(Svn, ATagHoldsNothingThatTheCopyHasNotFetched) {
  colleague_commits("A.txt", "theirs\n");
  write("notes.txt", "mine\n");
  on_copy("tag", {{"name", "old"}});
  EXPECT_EQ(svn({"diff", "--summarize", "^/trunk@2", "^/tags/old"}), "");

  commit_changes("Mine");
  on_copy("tag", {{"name", "mixed"}});
  EXPECT_EQ(svn({"cat", "^/tags/mixed/A.txt", "^/tags/mixed/notes.txt"}), "capital\nmine\n");

  write("notes.txt", "not ready\n");
  EXPECT_THAT(error_on_copy("tag", {{"name", "unready"}}), HasSubstr("Get the latest first"));
  EXPECT_THAT(error_on_copy("merge", {{"from", "^/tags/old"}}), HasSubstr("try updating"));
  EXPECT_EQ(read("A.txt"), "capital\n");
}

TEST_F(Svn, ACommitInANewFolderTakesOnlyTheTickedFiles) {
  for (const char* file : {"new/a", "new/secret", "other/deep/b", "other/secret"}) write(file, "text\n");
  on_copy("add_files", {{"files", {"new", "other"}}});
  commit({"new", "new/a", "other/deep/b"});
  EXPECT_THAT(real->uncommitted(root), ElementsAre("new/secret", "other/secret"));
}

TEST_F(Svn, FoldersCanBeCommittedRightAfterACommit) {
  write("src/main.c", "edited\n");
  commit_changes("Edits");

  on_copy("ignore", {{"pattern", "build/"}});
  EXPECT_EQ(on_copy("ignore", {{"pattern", "build/"}}), "build/ is already ignored.");
  svn({"propset", "draft", "yes", "notes.txt"});
  std::filesystem::remove_all(in_copy("src"));
  svn({"move", "süb dir", "moved"});
  write("brief.txt", "added, then deleted by hand\n");
  real->add(root, "brief.txt");
  platform::remove_file(in_copy("brief.txt"));
  commit_changes("Folders");

  EXPECT_THAT(real->uncommitted(root), ElementsAre("notes.txt"));
  EXPECT_EQ(trim(svn({"propget", "svn:ignore", "^/trunk"})), "build");
  EXPECT_EQ(files_in(fresh_copy()), files_in(root));
  EXPECT_THAT(column(on_copy("browse", {{"sub", "src"}, {"rev", "r2"}}), "name"), ElementsAre("main.c"));
}

TEST_F(Svn, ACommitThatSendsNothingFailsAndARefusedOneCanBeRepeated) {
  Json request = {{"message", "Work"}, {"files", {"A.txt"}}, {"newFiles", Texts()}};
  EXPECT_THAT(error_on_copy("commit", request), StartsWith("Nothing to commit"));

  colleague_commits("notes.txt", "1\ntwo\nthree\n");
  write("notes.txt", "one\ntwo\n3\n");
  write("new/a.txt", "new\n");
  request.update({{"files", {"notes.txt", "new"}}, {"newFiles", {"new"}}});
  EXPECT_THAT(error_on_copy("commit", request), HasSubstr("out of date"));
  on_copy("update");
  on_copy("commit", request);
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(Svn, ARevertedMergeCanBeMadeAgain) {
  // The second round finds the record of the first.
  for (const std::string name : {"first", "second"}) {
    commit_on_branch(name, {{"A.txt", name}});
    on_copy("merge", {{"from", "^/branches/" + name}});
    on_copy("revert", {{"files", {"A.txt"}}});
    EXPECT_THAT(real->uncommitted(root), IsEmpty());

    on_copy("merge", {{"from", "^/branches/" + name}});
    EXPECT_EQ(read("A.txt"), name);
    commit_changes("Merged");
    EXPECT_THAT(svn({"propget", "svn:mergeinfo", "^/trunk"}), HasSubstr("/branches/" + name));
  }
}

TEST_F(Svn, RevertKeepsTheNewFilesInAMovedFolder) {
  svn({"move", "src", "lib"});
  write("lib/new.c", "precious\n");
  EXPECT_THAT(error_on_copy("revert", {{"files", {"lib", "src"}}}), StartsWith("lib/new.c"));
  EXPECT_EQ(read("lib/new.c"), "precious\n");
}

TEST_F(Svn, RevertKeepsTheTextOfACopiedFile) {
  // A move back to a revision before the file was added leaves the edited file scheduled for adding again.
  write("added.txt", "first\n");
  commit({"added.txt"}, {"added.txt"});
  const auto before = on_copy("log")[1]["id"];
  write("added.txt", "first\nmine\n");
  EXPECT_THAT(error_on_copy("update_to", {{"rev", before}}), HasSubstr("left a conflict in added.txt"));
  on_copy("revert", {{"files", {"added.txt"}}});
  EXPECT_EQ(read("added.txt"), "first\nmine\n");

  svn({"copy", "notes.txt", "copy.txt"});
  write("copy.txt", "edited copy\n");
  on_copy("revert", {{"files", {"copy.txt"}}});
  EXPECT_EQ(read("copy.txt"), "edited copy\n");
  EXPECT_EQ(changes()["copy.txt"], "untracked");
}

TEST_F(Svn, EveryKindOfConflictIsListedAndHoldsTheCopyOnItsBranch) {
  commit_on_branch("x", {{"src/main.c", "on the branch\n"}});
  const auto theirs = fresh_copy();
  real->remove(theirs, "A.txt");
  write_file(theirs + "/src/main.c", "theirs\n");
  run(theirs, {"svn", "propset", "owner", "them", "notes.txt"});
  real->commit(theirs, "Theirs");
  write("A.txt", "precious\n");
  write("src/main.c", "mine\n");
  svn({"propset", "owner", "me", "notes.txt"});
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left conflicts in A.txt, notes.txt and src/main.c"));

  auto listed = changes();
  std::erase_if(listed, [](const auto& change) { return change.second == "untracked"; });
  EXPECT_EQ(listed, (States{{"A.txt", "conflict"}, {"notes.txt", "conflict"}, {"src/main.c", "conflict"}}));
  EXPECT_THAT(error_on_copy("switch_branch", {{"name", "^/branches/x"}, {"create", false}}),
              HasSubstr("First solve the conflicts in A.txt"));
  EXPECT_THAT(error_on_copy("update_to", {{"rev", ""}}), HasSubstr("First solve the conflicts in A.txt"));

  on_copy("resolve", {{"files", {"A.txt", "notes.txt", "src"}}});
  EXPECT_EQ(changes(), (States{{"A.txt", "added"}, {"src/main.c", "modified"}}));
  EXPECT_EQ(read("A.txt"), "precious\n");
}

TEST_F(Svn, TheWayBackTellsOfWhatItCouldNotBringBack) {
  write("beds/deep/a.txt", "a\n");
  commit({"beds"}, {"beds"});
  // Subversion keeps the folder for this file, and cannot add its own again.
  write("beds/x.tmp", "stray\n");
  on_copy("update_to", {{"rev", on_copy("log").back()["id"]}});
  EXPECT_THAT(error_on_copy("update_to", {{"rev", ""}}), HasSubstr("left a conflict in beds"));
}

TEST_F(Svn, AnUpdateThatLeavesAFolderBehindFails) {
  const auto theirs = fresh_copy();
  write_file(theirs + "/lib/x.c", "theirs\n");
  real->add(theirs, "lib");
  real->commit(theirs, "Theirs");
  // Another working copy is in the way of the new folder.
  real->check_out(address, in_copy("lib"));
  for (const auto& [command, arguments] :
       std::vector<std::pair<std::string, Json>>{{"update", {}}, {"update_to", {{"rev", "r3"}}}}) {
    EXPECT_THAT(error_on_copy(command, arguments),
                AllOf(StartsWith("Skipped 'lib' -- An obstructing working copy was found"),
                      HasSubstr("Skipped paths: 1")))
        << command;
  }
}

TEST_F(Svn, HistoryOnABranchNamesPathsAsThePatchDoes) {
  write("src/main.c", "edited\n");
  commit_changes("On the trunk");
  switch_to("x", true);
  EXPECT_THAT(column(on_copy("log"), "message"), ElementsAre("Branch x", "On the trunk", "First"));
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", "r3"}})["files"]),
            (States{{"src/main.c", "modified"}}));
  EXPECT_THAT(on_copy("show_revision", {{"id", "r2"}})["patch"].get<std::string>(), HasSubstr("+capital"));

  const auto entry = on_copy("tree", {{"sub", "src"}})[0];
  EXPECT_EQ(entry["rev"], "3");
  EXPECT_EQ(entry["author"], "ann");

  svn({"delete", "-m", "Gone", "^/branches/x/A.txt"});
  EXPECT_THAT(column(on_copy("file_log", {{"file", "A.txt"}}), "message"), Contains("First"));
}

TEST_F(Svn, AnEmptyRepositoryHasNoHistoryUntilItsFirstCommit) {
  run("", {"svnadmin", "create", at("empty")});
  root = at("empty copy");
  real->check_out("file://" + at("empty"), root);
  EXPECT_THAT(on_copy("log"), IsEmpty());
  write("a.txt", "a\n");
  commit({"a.txt"}, {"a.txt"});
  EXPECT_THAT(column(on_copy("log"), "id"), ElementsAre("r1"));
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", "r1"}})["files"]), (States{{"a.txt", "added"}}));
}

TEST_F(Svn, ACommitThatNeedsTheNewestRevisionLeavesTheUntickedFilesAsTheyWere) {
  // A commit of "süb dir/in.txt" leaves its folder behind, at the old revision.
  write("süb dir/in.txt", "edited\n");
  commit({"süb dir/in.txt"});
  write("notes.txt", "not ready\n");
  platform::remove_file(in_copy("A.txt"));
  const States left = {{"A.txt", "missing"}, {"notes.txt", "modified"}};

  // A deleted folder, and a file whose property changed along with its text.
  on_copy("remove_files", {{"files", {"süb dir"}}});
  commit({"süb dir"});
  write("src/main.c", "changed\n");
  svn({"propset", "owner", "me", "src/main.c"});
  commit({"src/main.c"});

  EXPECT_EQ(changes(), left);
  EXPECT_THAT(column(on_copy("log"), "id"), ElementsAre("r5", "r4", "r3", "r2"));
  EXPECT_EQ(trim(svn({"propget", "owner", "^/trunk/src/main.c"})), "me");
}

TEST_F(Svn, EveryStepThatMeetsAnEditInTheWayFailsAndKeepsBothSides) {
  commit_on_branch("x", {{"notes.txt", "one\nbranch\nthree\n"}});
  const auto before_new = on_copy("log")[0]["id"].get<std::string>();
  write("new.txt", "new\n");
  commit({"new.txt"}, {"new.txt"});
  colleague_commits("notes.txt", "one\ntheirs\nthree\n");

  struct Case {
    std::string command;
    Json arguments;
    std::string file;
    std::string ours;      // Written here when it is "mine", else committed on the trunk.
    std::string incoming;  // None where the incoming change deletes the file.
  };
  const Case cases[] = {
      {"update", {}, "notes.txt", "mine", "theirs"},
      {"update_paths", {{"files", {"notes.txt"}}}, "notes.txt", "mine", "theirs"},
      {"switch_branch", {{"name", "^/branches/x"}, {"create", false}}, "notes.txt", "mine", "branch"},
      {"merge", {{"from", "^/branches/x"}}, "notes.txt", "theirs", "branch"},
      {"update_to", {{"rev", before_new}}, "new.txt", "mine", ""},
  };
  for (const auto& [command, arguments, file, ours, incoming] : cases) {
    SCOPED_TRACE(command);
    root = fresh_copy();
    if (command == "update" || command == "update_paths") svn({"update", "-r", "PREV"});
    if (ours == "mine") write(file, "one\nmine\nthree\n");
    write("A.txt", "elsewhere\n");

    EXPECT_THAT(error_on_copy(command, arguments), HasSubstr("left a conflict in " + file + "."));
    EXPECT_THAT(read(file), HasSubstr(ours));
    if (!incoming.empty()) {
      EXPECT_THAT(read(file), HasSubstr(incoming));
    }
    EXPECT_EQ(read("A.txt"), "elsewhere\n");
    EXPECT_EQ(changes()[file], "conflict");
  }
}

TEST_F(Svn, AReplacedFileIsShownAsChanged) {
  svn({"delete", "notes.txt"});
  write("notes.txt", "new notes\n");
  svn({"add", "notes.txt"});
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}}));
  commit({"notes.txt"});
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", "r3"}})["files"]),
            (States{{"notes.txt", "modified"}}));
}

TEST_F(Svn, ALongMessageIsCommittedWhole) {
  const std::string message = "Long\n" + std::string(300'000, 'x');
  write("notes.txt", "long\n");
  on_copy("commit", {{"message", message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}});
  EXPECT_EQ(svn({"propget", "--revprop", "-r", "HEAD", "svn:log"}), message + "\n");
}

TEST_F(Svn, TheUsersToolsAndSettingsChangeNoAnswer) {
  colleague_commits("notes.txt", "1\ntwo\nthree\n");
  const auto tool = stand_in("tool", "touch '" + at("started") + "'");
  write_file(home(".subversion/config"), "[helpers]\ndiff-cmd = " + tool + "\ndiff3-cmd = " + tool +
                                             "\ndiff-extensions = -w\n[miscellany]\nlog-encoding = latin1\n");
  write("notes.txt", "one\ntwo\n  three\n");
  on_copy("update");
  svn({"move", "A.txt", "B.txt"});
  on_copy("save_patch", {{"dest", at("work.patch")}});
  EXPECT_THAT(platform::read_file(at("work.patch")), AllOf(HasSubstr("+  three"), HasSubstr("+capital")));
  commit_changes("Größe");
  EXPECT_EQ(on_copy("log")[0]["message"], "Größe");
  EXPECT_FALSE(platform::exists(at("started")));
}

}  // namespace
}  // namespace pelko::test
