// What is particular to Bazaar, on the real client.

#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "support/real/bzr.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

INSTANTIATE_TEST_SUITE_P(Bazaar, EveryKind, Values(&real_bzr));

// A test starts with a fresh repository and the copy "cöpy 1", whose folder name also serves as
// the name of its unnamed branch. `brz` runs the client directly in the current `root`, so it
// follows when a test moves `root`.
class Bazaar : public WorkingCopyTest {
 protected:
  Bazaar() : WorkingCopyTest(real_bzr) {}

  std::string brz(Texts arguments) const {
    arguments.insert(arguments.begin(), "brz");
    return run(root, arguments);
  }

  std::string current_branch_name() { return on_copy("branches")["current"]; }

  void switch_to(const std::string& name, bool create = false) {
    on_copy("switch_branch", {{"name", name}, {"create", create}});
  }

  // Makes the branch, commits on it, and merges it into the main line, all by the names on the list.
  void branch_and_merge(const std::string& name, const std::string& main_line) {
    switch_to(name, true);
    write("notes.txt", name);
    commit_changes("On the branch");
    // Asked from the new branch and again from the main line, as the list must be the same from
    // both.
    ASSERT_THAT(on_copy("branches")["all"].get<Texts>(), UnorderedElementsAre(name, main_line));
    switch_to(main_line);
    EXPECT_EQ(read("notes.txt"), first_files()["notes.txt"]);
    ASSERT_THAT(on_copy("branches")["all"].get<Texts>(), UnorderedElementsAre(name, main_line));
    on_copy("merge", {{"from", name}});
    // The merge is left uncommitted: "." stands for the pending merge and "notes.txt" for its
    // change. The callers go on from this state.
    EXPECT_THAT(real->uncommitted(root), ElementsAre(".", "notes.txt"));
  }
};

TEST_F(Bazaar, StatusNamesLinksRenamesAndRights) {
  std::filesystem::create_symlink("A.txt", in_copy("link"));
  // This name looks like a rename in the client's listing, and the next one begins with a blank
  // and ends with "@", the mark for a link.
  write("x => y", "new\n");
  write(" mail@", "new\n");
  brz({"add"});
  brz({"mv", "src", "lib"});
  // Sets the execute bit and leaves the content alone; Bazaar versions that bit, so the file
  // counts as modified.
  std::filesystem::permissions(in_copy("A.txt"), std::filesystem::perms::owner_all);

  EXPECT_EQ(changes(), (States{{"link", "added"},
                               {"x => y", "added"},
                               {" mail@", "added"},
                               {"lib", "renamed"},
                               {"A.txt", "modified"}}));
  commit_changes("All of it");
  // Holds only if the commit took the names just as `status` gave them.
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(Bazaar, HistoryShowsMessagesAsWrittenWhateverTheUserHasSet) {
  on_copy("tag", {{"name", "v1"}});
  write("notes.txt", "second\n");
  commit_changes("{braces} of its own");
  // The alias would turn the order of the log round, yet the newest message must still come first.
  brz({"alias", "log=log --forward"});
  set_variable("BRZ_COLUMNS", "20");
  EXPECT_THAT(column(on_copy("log"), "message"), ElementsAre("{braces} of its own", "First"));

  // A branch of an older format has no tags, and the client refuses to list them.
  root = at("older");
  platform::create_folders(root);
  brz({"init", "--format=dirstate"});
  write("notes.txt", "older\n");
  brz({"add"});
  brz({"commit", "-m", "{braces} in an older branch"});
  EXPECT_THAT(column(on_copy("log"), "message"), ElementsAre("{braces} in an older branch"));
}

TEST_F(Bazaar, AnOldRevisionIsWhatIsComparedTaggedAndBranched) {
  write("notes.txt", "second\n");
  commit_changes("Second");
  // The copy now stands on revision 1 while its branch still ends at 2, so the checks below tell
  // the two apart: the base text is the first one, the tag lands on 1, and the new branch ends at
  // 1.
  on_copy("update_to", {{"rev", "1"}});

  EXPECT_EQ(on_copy("base_text", {{"file", "notes.txt"}}), first_files()["notes.txt"]);
  on_copy("tag", {{"name", "old"}});
  EXPECT_EQ(brz({"revno", "-r", "tag:old"}), "1\n");
  write("notes.txt", "precious\n");
  switch_to("fix", true);
  EXPECT_EQ(brz({"revno"}), "1\n");
  EXPECT_EQ(read("notes.txt"), "precious\n");
}

TEST_F(Bazaar, ANewBranchLeavesTheMainLineItsSettingsAndSendsNothingToIt) {
  // The parent is kept as a relative path.
  const auto parent = at("server/trunk");
  root = at("100% mine");
  real->check_out(parent, root);
  brz({"config", "greeting=hello, world"});
  for (const char* name : {"fix/a", ".."}) {
    EXPECT_THAT(error_on_copy("switch_branch", {{"name", name}, {"create", true}}),
                StartsWith("Give the branch"));
  }
  // The name holds a comma and "%41", which would become "A" if it were decoded by mistake. The
  // helper also writes the name into notes.txt, which is the text that `cat` finds on the server
  // after the push.
  branch_and_merge("src, 5%41", "100% mine");
  // The merge is not committed yet, which blocks a new branch; the commit on the next line clears
  // it.
  EXPECT_THAT(error_on_copy("switch_branch", {{"name", "other"}, {"create", true}}), HasSubstr("pending"));
  commit_changes("Merged");
  EXPECT_EQ(on_copy("merge", {{"from", "src, 5%41"}}), "Nothing to merge.");
  EXPECT_EQ(brz({"config", "greeting"}), "hello, world\n");
  on_copy("push");
  EXPECT_EQ(brz({"cat", parent + "/notes.txt"}), "src, 5%41");

  switch_to("src, 5%41");
  // The new branch does not take over the main line's locations, so neither command has anywhere
  // to go by itself.
  EXPECT_THAT(error_on_copy("push"), HasSubstr("No push location"));
  EXPECT_THAT(error_on_copy("update"), HasSubstr("No pull location"));
  // The same for a branch that the user made with the client itself.
  brz({"switch", "-b", "by hand"});
  EXPECT_THAT(error_on_copy("push"), HasSubstr("No push location"));
}

TEST_F(Bazaar, GetLatestTakesAnOldRevisionToTheNewestAndKeepsTheEdits) {
  write("notes.txt", "second\n");
  commit_changes("Second");
  on_copy("update_to", {{"rev", "1"}});
  write("A.txt", "mine\n");

  // The branch has nothing new to fetch, and Bazaar's pull alone would leave the files as they are.
  EXPECT_THAT(on_copy("update").get<std::string>(), HasSubstr("Updated to revision 2"));
  // `--tree` gives the revision of the files. Without it the answer would have been 2 before the
  // update too, as the branch itself never went back.
  EXPECT_EQ(brz({"revno", "--tree"}), "2\n");
  EXPECT_EQ(read("notes.txt"), "second\n");
  EXPECT_EQ(read("A.txt"), "mine\n");
}

TEST_F(Bazaar, EveryRunThatLeavesAConflictFailsAndKeepsBothSides) {
  // A second copy commits first, so the tested copy is behind and its edit to the same file will
  // clash.
  const auto theirs = [&](const std::string& text) {
    const auto colleague = fresh_copy();
    write_file(colleague + "/notes.txt", text);
    real->commit(colleague, "Theirs");
  };
  // Leaves "feature" with a text of its own and the copy back on the main line, ready for a switch
  // that clashes.
  const auto on_a_branch = [&](const std::string& text) {
    const auto main_line = current_branch_name();
    switch_to("feature", true);
    write("notes.txt", text);
    commit_changes("On the branch");
    switch_to(main_line);
  };
  struct Case {
    std::string command;
    std::function<void(const std::string& theirs)> scene;
    Json arguments;
  };
  const std::vector<Case> cases = {
      {"update", theirs, Json::object()},
      {"update_paths", theirs, {{"files", {"notes.txt"}}}},
      // Bazaar's switch ends with code 0, and tells of the conflict on its standard error alone.
      {"switch_branch", on_a_branch, {{"name", "feature"}, {"create", false}}},
  };
  for (const auto& [command, scene, arguments] : cases) {
    // The case before left a conflict behind, so each takes a new copy. The command's name makes
    // the text differ from what was committed before; an equal text would leave nothing to commit.
    root = fresh_copy();
    scene("theirs in " + command + "\n");
    write("notes.txt", "mine\n");
    EXPECT_THAT(error_on_copy(command, arguments), HasSubstr("left a conflict in notes.txt")) << command;
    EXPECT_THAT(read("notes.txt"), AllOf(HasSubstr("mine"), HasSubstr("theirs in " + command))) << command;
    EXPECT_EQ(changes()["notes.txt"], "conflict") << command;
  }
  // Refers to the last case: the switch itself took place, although the command reported a
  // failure.
  EXPECT_EQ(current_branch_name(), "feature");
}

TEST_F(Bazaar, AConflictThatTakesAFileAwayNamesWhereYourTextIsKept) {
  const auto colleague = fresh_copy();
  // The explicit length keeps the text from ending at its leading zero byte. That byte makes the
  // content binary, so it cannot be merged line by line.
  commit_from(colleague, "image.bin", std::string("\0first", 6));
  struct Case {
    std::string file;
    std::optional<std::string> theirs;
    std::string yours_in;
  };
  // In turn: both sides change a binary file, they delete a file that you edit, and both sides
  // make a file of the same name.
  const std::vector<Case> cases = {
      {"image.bin", std::string("\0theirs", 7), "image.bin.THIS (yours) and image.bin.OTHER"},
      {"A.txt", std::nullopt, "A.txt.THIS (yours)"},
      {"new.txt", "theirs\n", "new.txt.moved"},
  };
  for (const auto& [file, their_bytes, yours_in] : cases) {
    root = fresh_copy();
    commit_from(colleague, file, their_bytes);
    write(file, std::string("\0mine", 5));
    EXPECT_THAT(error_on_copy("update"), AllOf(HasSubstr("conflict in " + file), HasSubstr(yours_in)));
    // The first word of the expected text is the file to look in, such as "image.bin.THIS".
    EXPECT_EQ(read(before_first(yours_in, " ")), std::string("\0mine", 5));
  }
}

TEST_F(Bazaar, ABranchChangeAnswersWithWhatBazaarDid) {
  EXPECT_THAT(on_copy("switch_branch", {{"name", "feature"}, {"create", true}}).get<std::string>(),
              HasSubstr("Switched to branch"));
  // A message that names a file, or passes the system's limit for a command line, is taken as it is.
  for (const auto& message : {std::string("notes.txt"), "Grüße, " + std::string(200 << 10, 'm')}) {
    // The long message has over 204,800 bytes, more than the 131,072 that Linux usually takes for
    // one argument. The message is also the new content, so there is a change to commit.
    write("notes.txt", message);
    EXPECT_THAT(on_copy("commit", {{"message", message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}})
                    .get<std::string>(),
                HasSubstr("Committed revision"));
    EXPECT_EQ(on_copy("log", {{"limit", 1}})[0]["message"], message);
  }
  EXPECT_THAT(on_copy("switch_branch", {{"name", "cöpy 1"}, {"create", false}}).get<std::string>(),
              HasSubstr("Switched to branch"));
}

TEST_F(Bazaar, BrowseKeepsTheBlanksOfANameAndOpensItsFolder) {
  write(" both ends /in ", "x\n");
  brz({"add"});
  commit_changes("Blanks");
  EXPECT_THAT(column(on_copy("browse", {{"sub", ""}, {"rev", ""}}), "name"), Contains(" both ends "));
  EXPECT_THAT(column(on_copy("browse", {{"sub", " both ends "}, {"rev", ""}}), "path"),
              ElementsAre(" both ends /in "));
}

TEST_F(Bazaar, SwitchingAwayFromTheUnnamedBranchKeepsIt) {
  // Makes a colocated branch inside the copy, next to the unnamed one that its files came from.
  brz({"branch", "--no-tree", ".", "co:src"});
  switch_to("src");
  EXPECT_THAT(on_copy("branches")["all"].get<Texts>(), UnorderedElementsAre("src", "cöpy 1"));
}

TEST_F(Bazaar, ABoundCheckoutFindsItsBranchesOnTheServer) {
  // A bound checkout commits to the branch on the server, so the main line is called "trunk" after
  // the folder there, and not "bound".
  brz({"checkout", address, at("bound")});
  root = at("bound");
  branch_and_merge("feature", "trunk");
}

TEST_F(Bazaar, RevertingAllOfAMergeInALightweightCheckoutCallsItOff) {
  brz({"init-shared-repository", "--no-trees", at("shared")});
  brz({"branch", address, at("shared/trunk")});
  brz({"checkout", "--lightweight", at("shared/trunk"), at("light")});
  root = at("light");
  branch_and_merge("feature", "trunk");
  // notes.txt is the one file that the merge changed, so reverting it must drop the pending merge
  // too, or "." would remain.
  on_copy("revert", {{"files", {"notes.txt"}}});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(Bazaar, ACheckoutTakesAnEmptyFolderButNoOther) {
  const Json request = {{"kind", "bzr"}, {"url", address}, {"dest", at("taken")}};
  write_file(at("taken/notes.txt"), "precious\n");
  EXPECT_THAT(error_of("clone", request), HasSubstr("already exists"));
  EXPECT_THAT(names_in(at("taken")), ElementsAre("notes.txt"));

  platform::remove_file(at("taken/notes.txt"));
  call("clone", request);
  EXPECT_EQ(files_in(at("taken")), first_files());
}

TEST_F(Bazaar, TheOlderProgramStandsInForAMissingOne) {
  stand_in("brz", "exit 1");
  // Calls the real program by its full path, as plain `brz` would find the failing script first.
  stand_in("bzr", "exec /usr/bin/brz \"$@\"");
  EXPECT_EQ(on_copy("status")["branch"], "cöpy 1");
}

}  // namespace
}  // namespace pelko::test
