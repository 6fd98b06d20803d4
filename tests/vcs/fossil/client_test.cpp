// What is particular to Fossil, on the real client.

#include <functional>

#include "platform/files.h"
#include "support/real/fossil.h"
#include "support/working_copy.h"
#include "vcs/clients.h"

namespace pelko::test {
namespace {

using namespace testing;

INSTANTIATE_TEST_SUITE_P(Fossil, EveryKind, Values(&real_fossil));

class Fossil : public WorkingCopyTest {
 protected:
  Fossil() : WorkingCopyTest(real_fossil) {}

  std::string fossil(Texts arguments) const {
    arguments.insert(arguments.begin(), "fossil");
    return run(root, arguments);
  }

  void switch_to(const std::string& name, bool create = false) {
    on_copy("switch_branch", {{"name", name}, {"create", create}});
  }
};

TEST_F(Fossil, ShowsAsInstalled) {
  EXPECT_THAT(client_for({VcsKind::Fossil})->version(), Optional(HasSubstr("fossil version")));
}

TEST_F(Fossil, ATransferThatFailsIsAnError) {
  // With autosync on, the commit itself would send the change, and nothing would be left for the
  // push to fail on.
  fossil({"settings", "autosync", "off"});
  write("notes.txt", "to be sent\n");
  commit_changes("Unsent");
  // Leaves users without a login the rights to clone and check out but not to check in, so the
  // server answers and refuses the push.
  fossil({"user", "capabilities", "nobody", "go", "-R", at("server/project.fossil")});
  EXPECT_THAT(error_on_copy("push"), HasSubstr("not authorized to write"));

  for (const auto& remote : {address + "-absent", std::string("http://127.0.0.1:1/")}) {
    fossil({"remote", remote});
    EXPECT_THAT(error_on_copy("push"), Not(IsEmpty())) << remote;
    EXPECT_THAT(error_on_copy("update"), Not(IsEmpty())) << remote;
  }
}

TEST_F(Fossil, UpdateAsksTheServerWithoutAutosyncAndWorksWithoutAServer) {
  // With autosync off, Fossil does not pull by itself on an update, so the command has to see to
  // that.
  fossil({"settings", "autosync", "off"});
  const auto colleague = fresh_copy();
  write_file(colleague + "/notes.txt", "theirs\n");
  real->commit(colleague, "Theirs");
  on_copy("update");
  EXPECT_EQ(read("notes.txt"), "theirs\n");

  // Without a remote there is nothing to pull from, and the update must not take that for a
  // failure.
  fossil({"remote", "off"});
  EXPECT_THAT(on_copy("update").get<std::string>(), HasSubstr("Already up-to-date"));
  EXPECT_EQ(on_copy("status")["remote"], nullptr);
}

TEST_F(Fossil, ReadsDoNotWaitForASilentServer) {
  const auto ssh =
      stand_in("ssh", "touch \"$HOME/called\"; until [ -e \"$HOME/done\" ]; do sleep 0.05; done");
  fossil({"settings", "ssh-command", ssh});
  fossil({"remote", "ssh://localhost/project"});
  auto update = start("update", Json({{"path", root}}).dump());
  // Without this wait, the status could finish before the update reached the server, and the test
  // would prove nothing.
  wait_until([&] { return platform::exists(home("called")); });

  auto status = start("status", Json({{"path", root}}).dump());
  EXPECT_EQ(status.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  write_file(home("done"), "");
  EXPECT_TRUE(status.get().ok);
  EXPECT_FALSE(update.get().ok);
}

TEST_F(Fossil, NoQuestionStopsACommit) {
  // An ignored name, a binary file, a name that looks like a rename and one that starts with a
  // blank, the text files with CRLF line ends. Fossil asks about such things on a commit, and
  // nobody is there to answer.
  const Texts added = {"debug.log", "image.bin", "x -> y", " lines.txt"};
  on_copy("ignore", {{"pattern", "*.log"}});
  for (const auto& name : added) write(name, "one\r\ntwo\r\n");
  write("image.bin", std::string("\0\xFF", 2));
  on_copy("add_files", {{"files", added}});
  // The message looks like an option and must still be taken as text.
  commit_changes("--private");

  EXPECT_EQ(on_copy("log")[0]["message"], "--private");
  EXPECT_THAT(files_in(fresh_copy()),
              IsSupersetOf({Key(added[0]), Key(added[1]), Key(added[2]), Key(added[3])}));
}

TEST_F(Fossil, AFileThatWasAddedAndDeletedDoesNotFailACommit) {
  write("gone.txt", "short-lived\n");
  real->add(root, "gone.txt");
  // Fossil refuses to commit while a file that it tracks is missing from the disk, so the command
  // must deal with gone.txt as well.
  platform::remove_file(in_copy("gone.txt"));
  write("notes.txt", "edited\n");
  commit_changes("Edited");
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(Fossil, ANameWithABackslashIsRefused) {
  write("new/back\\slash", "stray\n");
  // The folder is named and not the file, so its contents have to be looked through for such
  // names.
  EXPECT_THAT(error_on_copy("add_files", {{"files", {"new"}}}), HasSubstr("back\\slash"));
  write("src/main.c", "precious\n");
  // Read as a separator, the backslash would turn this into src/main.c, and the revert would throw
  // the edit away.
  error_on_copy("revert", {{"files", {"src\\main.c"}}});
  EXPECT_EQ(read("src/main.c"), "precious\n");
}

TEST_F(Fossil, NeitherARemovalNorAMergeDeletesEdits) {
  switch_to("feature", true);
  // The removal on the branch is what makes the later merge want to delete src/main.c, which is
  // edited on trunk by then.
  on_copy("remove_files", {{"files", {"src"}}});
  commit_changes("No sources");
  switch_to("trunk");
  write("src/main.c", "precious\n");
  write("added.txt", "precious\n");
  real->add(root, "added.txt");
  const auto before = files_in(root);

  // A.txt has no edits, but one edited file among the chosen paths stops the whole removal; the
  // snapshot shows that A.txt is still there.
  EXPECT_THAT(error_on_copy("remove_files", {{"files", {"A.txt", "src"}}}),
              StartsWith("src/main.c has changes"));
  EXPECT_THAT(error_on_copy("remove_files", {{"files", {"added.txt"}}}), StartsWith("added.txt has changes"));
  EXPECT_THAT(error_on_copy("merge", {{"from", "feature"}}), StartsWith("src/main.c has changes"));
  EXPECT_EQ(files_in(root), before);
}

// Fossil ends with code 0 after each of these, and only warns of the conflict.
TEST_F(Fossil, EveryRunThatLeavesAConflictFailsAndKeepsBothSides) {
  // The two scenes give notes.txt an incoming text and leave "mine" in the copy: this one through
  // a colleague's commit, for the commands that update, the other through a branch, for switching
  // and merging.
  const auto theirs = [&](const std::string& text) {
    const auto colleague = fresh_copy();
    write_file(colleague + "/notes.txt", text);
    real->commit(colleague, "Theirs");
    write("notes.txt", "mine\n");
  };
  const auto on_a_branch = [&](const std::string& branch, const std::string& text) {
    switch_to(branch, true);
    write("notes.txt", text);
    commit_changes("On the branch");
    switch_to("trunk");
    write("notes.txt", "mine\n");
  };
  struct Case {
    std::string command;
    std::function<void(const std::string& theirs)> scene;
    Json arguments;
  };
  const std::vector<Case> cases = {
      {"update", theirs, Json::object()},
      {"update_paths", theirs, {{"files", {"notes.txt"}}}},
      {"switch_branch",
       [&](const std::string& text) { on_a_branch("to switch to", text); },
       {{"name", "to switch to"}, {"create", false}}},
      {"merge",
       [&](const std::string& text) {
         // A merge is to meet two committed sides, so the "mine" that the scene leaves is
         // committed on trunk.
         on_a_branch("to merge", text);
         commit_changes("On the main line");
       },
       {{"from", "to merge"}}},
  };
  for (const auto& [command, scene, arguments] : cases) {
    // Each round gets a new copy, since the last one ended with an unsolved conflict that would
    // block the next command.
    root = fresh_copy();
    scene("theirs in " + command + "\n");
    EXPECT_THAT(error_on_copy(command, arguments), HasSubstr("left a conflict in notes.txt")) << command;
    EXPECT_THAT(read("notes.txt"), AllOf(HasSubstr("mine"), HasSubstr("theirs in " + command))) << command;
    EXPECT_EQ(changes()["notes.txt"], "conflict") << command;
    EXPECT_THAT(error_on_copy("update"), HasSubstr("First solve")) << command;
  }
  // The merge is pending, to be committed once the conflict is solved.
  EXPECT_THAT(real->uncommitted(root), Contains("."));
}

// Where it cannot merge a file, Fossil keeps one side alone, or moves the user's file aside, and ends with
// code 0. Where the user's text would go, nothing is run.
TEST_F(Fossil, NoUpdateOrMergeKeepsOnlyOneSideOfAFile) {
  const auto colleague = fresh_copy();
  commit_from(colleague, "image.bin", std::string("\0first", 6));
  struct Case {
    std::string file;
    // Without a value, the colleague deletes the file instead of changing it.
    std::optional<std::string> theirs;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"image.bin", std::string("\0theirs", 7),
       "image.bin is a binary file changed both here and in the update"},
      {"new.txt", "theirs\n", "new.txt is not under version control"},
      {"A.txt", std::nullopt, "A.txt has changes, and the update deletes it"},
  };
  for (const auto& [file, their_bytes, refusal] : cases) {
    // Has to be made before the colleague commits, or the update would have nothing to bring.
    root = fresh_copy();
    commit_from(colleague, file, their_bytes);
    write(file, std::string("\0mine", 5));
    const auto before = files_in(root);
    EXPECT_THAT(error_on_copy("update"), StartsWith(refusal));
    EXPECT_EQ(files_in(root), before) << file;
  }

  root = fresh_copy();
  switch_to("feature", true);
  write("branch.txt", "from the branch\n");
  on_copy("commit", {{"message", "On the branch"}, {"files", {"branch.txt"}}, {"newFiles", {"branch.txt"}}});
  switch_to("trunk");
  write("branch.txt", "mine\n");
  const auto before = files_in(root);
  EXPECT_THAT(error_on_copy("merge", {{"from", "feature"}}),
              StartsWith("branch.txt is not under version control"));
  EXPECT_EQ(files_in(root), before);
  // The empty list also shows that no merge was begun, as a pending one is listed as ".".
  EXPECT_THAT(real->uncommitted(root), IsEmpty());

  // Of a binary file that both branches changed, the merge keeps this branch's, and the rest is merged.
  platform::remove_file(in_copy("branch.txt"));
  write("image.bin", std::string("\0trunk", 6));
  commit_changes("On the main line");
  switch_to("feature");
  write("image.bin", std::string("\0feature", 8));
  write("notes.txt", "from the branch\n");
  commit_changes("Both on the branch");
  switch_to("trunk");
  EXPECT_THAT(error_on_copy("merge", {{"from", "feature"}}),
              StartsWith("image.bin stays as on this branch: Fossil cannot merge"));
  EXPECT_EQ(read("image.bin"), std::string("\0trunk", 6));
  EXPECT_EQ(read("notes.txt"), "from the branch\n");
  // Here the error comes after the merge has run: notes.txt is merged, and the merge waits to be
  // committed.
  EXPECT_THAT(real->uncommitted(root), Contains("."));
}

TEST_F(Fossil, BrowseAtTheNewestListsTheCopysOwnBranchWithNamesAsTheyAre) {
  const auto browse = [&](const std::string& folder) {
    return column(on_copy("browse", {{"sub", folder}, {"rev", ""}}), "path");
  };
  switch_to("other", true);
  // The blanks at the ends of the folder's and the file's name would get lost if a listing were
  // trimmed.
  write(" other /in ", "on the branch\n");
  on_copy("commit", {{"message", "On the branch"}, {"files", {" other "}}, {"newFiles", {" other /in "}}});
  // The branch committed to last is the tip.
  switch_to("trunk");
  EXPECT_THAT(browse(""), AllOf(Contains("notes.txt"), Not(Contains(" other "))));
  switch_to("other");
  EXPECT_THAT(browse(" other "), ElementsAre(" other /in "));
}

TEST_F(Fossil, AMessageBeyondTheLimitOfACommandLineIsCommittedWhole) {
  // 200 << 10 is 204,800 bytes, beyond the 128 KiB that Linux takes in one argument. The first
  // word shows that letters outside ASCII survive too.
  const auto long_message = "Grüße, " + std::string(200 << 10, 'm');
  write("notes.txt", "long\n");
  on_copy("commit", {{"message", long_message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}});
  EXPECT_EQ(on_copy("log")[0]["message"], long_message);
}

TEST_F(Fossil, RevertingAllOfAMergeCallsItOff) {
  switch_to("feature", true);
  write("notes.txt", "from the branch\n");
  write("A.txt", "from the branch\n");
  commit_changes("On the branch");
  switch_to("trunk");
  on_copy("merge", {{"from", "feature"}});

  on_copy("revert", {{"files", {"A.txt"}}});
  // The "." stands for the pending merge: it outlasts the revert of one file and goes with the
  // last.
  EXPECT_THAT(real->uncommitted(root), ElementsAre(".", "notes.txt"));
  on_copy("revert", {{"files", {"notes.txt"}}});
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
}

TEST_F(Fossil, TheWayBackLeadsToTheBranchThatWasLeft) {
  const auto first = on_copy("log")[0]["id"];
  // A name that Fossil reads as a word of its own, and one that needs quoting.
  for (const std::string branch : {"latest", "ann's idea"}) {
    switch_to(branch, true);
    write("notes.txt", branch);
    commit_changes("On " + branch);
    switch_to("trunk");
  }
  // These settings make an SQLite shell print headers and boxes, which would spoil an answer read
  // from it. The way back must not depend on them.
  write_file(home(".sqliterc"), ".headers on\n.mode box\n");
  for (const std::string branch : {"latest", "ann's idea"}) {
    switch_to(branch);
    // Two visits in a row, the first of them to a branch by its name: the way back must lead to
    // the branch that was switched to, not to one that was merely visited.
    on_copy("update_to", {{"rev", "ann's idea"}});
    on_copy("update_to", {{"rev", first}});
    on_copy("update_to", {{"rev", ""}});
    EXPECT_EQ(real->current_branch(root), branch);
    EXPECT_EQ(read("notes.txt"), branch);
  }

  on_copy("update_to", {{"rev", first}});
  // An explicit switch ends the visit, so trunk is now the place to return to and the branch left
  // before no longer counts.
  switch_to("trunk");
  on_copy("update_to", {{"rev", ""}});
  EXPECT_EQ(real->current_branch(root), "trunk");

  // Getting the latest leads there too.
  switch_to("ann's idea");
  on_copy("update_to", {{"rev", first}});
  on_copy("update");
  EXPECT_EQ(real->current_branch(root), "ann's idea");
  EXPECT_EQ(read("notes.txt"), "ann's idea");
  EXPECT_THAT(error_on_copy("tag", {{"name", "latest"}}), HasSubstr("name of a branch"));
}

TEST_F(Fossil, HistoryShowsARenameAndTheFirstCheckIn) {
  fossil({"mv", "--hard", "A.txt", "B.txt"});
  EXPECT_EQ(changes(), (States{{"B.txt", "renamed"}}));
  commit_changes("Renamed");

  const auto history = on_copy("log");
  // A check-in lists the rename as two files, one deleted and one added, unlike the single
  // "renamed" of the uncommitted state.
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", history.front()["id"]}})["files"]),
            (States{{"A.txt", "deleted"}, {"B.txt", "added"}}));
  EXPECT_THAT(on_copy("show_revision", {{"id", history.back()["id"]}})["files"], IsEmpty());
  EXPECT_THAT(error_on_copy("show_revision", {{"id", "absent"}}), HasSubstr("absent"));
}

TEST_F(Fossil, TheUsersToolsOpenNoWindow) {
  set_variable("DISPLAY", ":7");
  // The tool leaves its mark only with DISPLAY set, so running it without a display would pass;
  // what must not happen is a window.
  const auto tool = stand_in("tool", "[ -n \"$DISPLAY\" ] && touch \"$HOME/opened\"");
  fossil({"settings", "diff-command", tool});
  fossil({"settings", "gmerge-command", tool});
  const auto colleague = fresh_copy();
  write_file(colleague + "/notes.txt", "theirs\n");
  real->commit(colleague, "Theirs");
  write("notes.txt", "mine\n");

  // The tool prints nothing, so this line of the old text has to come from another diff.
  EXPECT_THAT(on_copy("diff", {{"file", "notes.txt"}}).get<std::string>(), HasSubstr("-two"));
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left a conflict in notes.txt"));
  EXPECT_EQ(changes(), (States{{"notes.txt", "conflict"}}));
  EXPECT_THAT(error_on_copy("resolve", {{"files", {"notes.txt"}}}), HasSubstr("still has conflict marks"));
  EXPECT_FALSE(platform::exists(home("opened")));
}

TEST_F(Fossil, AFolderIsSolvedOnceNoFileInItHasMarks) {
  const auto colleague = fresh_copy();
  write_file(colleague + "/src/main.c", "theirs\n");
  real->commit(colleague, "Theirs");
  write("src/main.c", "mine\n");
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left a conflict in src/main.c"));
  ASSERT_EQ(changes(), (States{{"src/main.c", "conflict"}}));

  const Json folder = {{"files", {"src"}}};
  EXPECT_EQ(error_on_copy("resolve", folder),
            "src/main.c still has conflict marks (<<<<<<< / >>>>>>>). Fix them first.");
  write("src/main.c", "both\n");
  EXPECT_EQ(on_copy("resolve", folder), "Marked as solved - commit when ready.");
}

TEST_F(Fossil, IgnoreTakesANameWithBlanksAndOneInAFolder) {
  for (const char* name : {"my notes, old", "my", "src/build/out.bin"}) write(name, "stray\n");
  on_copy("ignore", {{"pattern", "my notes, old"}});
  // The pattern is given in src, so it has to take effect on src/build although the copy begins
  // one folder higher.
  call("ignore", {{"path", in_copy("src")}, {"pattern", "build/"}});
  // "my" is still listed, so the blanks and the comma did not split the first pattern, which would
  // have ignored it.
  EXPECT_EQ(changes(), (States{{"my", "untracked"}}));
}

TEST_F(Fossil, ARefusedCheckoutCanBeTriedAgain) {
  const Json request = {{"kind", "fossil"}, {"url", address}, {"dest", at("taken")}};
  write_file(at("taken/notes.txt"), "precious\n");
  EXPECT_THAT(error_of("clone", request), HasSubstr("not empty"));
  EXPECT_EQ(files_in(at("taken")), (Files{{"notes.txt", "precious\n"}}));

  platform::remove_file(at("taken/notes.txt"));
  // The same request now succeeds, so the refused one left nothing behind that stands in its way.
  call("clone", request);
  // The repository that is in use now must survive a further try.
  error_of("clone", request);
  EXPECT_THAT(call("status", {{"path", at("taken")}})["changes"], IsEmpty());
}

}  // namespace
}  // namespace pelko::test
