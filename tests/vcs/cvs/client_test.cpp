// What is particular to CVS, with a local repository and through a server.

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "support/real/cvs.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

INSTANTIATE_TEST_SUITE_P(Cvs, EveryKind, Values(&real_cvs, &real_cvs_pserver));

class CvsCopy : public EveryKind {
 protected:
  Json on_files(const std::string& command, const Texts& files) {
    return on_copy(command, {{"files", files}});
  }
  std::string error_on_files(const std::string& command, const Texts& files) {
    return error_on_copy(command, {{"files", files}});
  }
  void switch_to(const std::string& name, bool create = false) {
    on_copy("switch_branch", {{"name", name}, {"create", create}});
  }

  // Answers the commit's id.
  std::string commit_notes(const std::string& text) {
    // The commit covers the whole copy, so files that a test added or removed before go into it
    // too. The log starts with the newest commit, hence entry 0.
    write("notes.txt", text);
    real->commit(root, text);
    return on_copy("log")[0]["id"];
  }

  // Commits from a second copy, which leaves `root` behind the repository. Nothing is added here,
  // so the files must be under version control already.
  void colleague_commits(const Files& files) {
    const auto colleague = fresh_copy();
    for (const auto& [name, content] : files) write_file(colleague + "/" + name, content);
    real->commit(colleague, "Theirs");
  }
};

// GoogleTest instantiates a suite by its own name, so the values given to EveryKind do not reach
// the tests of this derived fixture.
INSTANTIATE_TEST_SUITE_P(Cvs, CvsCopy, Values(&real_cvs, &real_cvs_pserver));

TEST_P(CvsCopy, ACommitIsVisitedOnItsBranchAndTheWayBackLeadsHome) {
  const auto first = commit_notes("main 1");
  switch_to("side", true);
  write("only here/a.txt", "a\n");
  on_files("add_files", {"only here/a.txt"});
  const auto side_1 = commit_notes("side 1");
  const auto at_side_1 = files_in(root);
  real->remove(root, "A.txt");
  commit_notes("side 2");
  const auto at_side_2 = files_in(root);
  EXPECT_THAT(column(on_copy("blame", {{"file", "notes.txt"}}), "text"), ElementsAre("side 2"));
  // "side 1" took in the added file along with notes.txt. CVS keeps revisions per file, so the two
  // have to be pieced together under one id.
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", side_1}})["files"]),
            (States{{"notes.txt", "modified"}, {"only here/a.txt", "added"}}));
  EXPECT_THAT(column(on_copy("browse", {{"sub", ""}, {"rev", side_1}}), "name"), Contains("A.txt"));
  switch_to("HEAD");
  commit_notes("main 2");
  const auto at_main_2 = files_in(root);

  // The visit starts on the main line, so an empty `rev` leads back there although side_1 lies on
  // a branch.
  on_copy("update_to", {{"rev", side_1}});
  EXPECT_EQ(files_in(root), at_side_1);
  on_copy("update_to", {{"rev", ""}});
  EXPECT_EQ(files_in(root), at_main_2);

  switch_to("side");
  on_copy("update_to", {{"rev", side_1}});
  // Two visits in a row: the way back must lead to side, where the first one began, and not to the
  // revision visited in between.
  on_copy("update_to", {{"rev", first}});
  EXPECT_EQ(read("notes.txt"), "main 1");
  on_copy("update_to", {{"rev", ""}});
  EXPECT_EQ(files_in(root), at_side_2);
  EXPECT_EQ(real->current_branch(root), "side");

  // A switch made without Pelko counts too.
  on_copy("update_to", {{"rev", first}});
  // `-A` drops the sticky tag that held the copy at the old revision, so the main line is now the
  // place to return to and the remembered side no longer counts.
  run(root, {"cvs", "-q", "update", "-AdP"});
  on_copy("update_to", {{"rev", ""}});
  EXPECT_EQ(files_in(root), at_main_2);

  // Both lines wrote notes.txt.
  EXPECT_THAT(error_on_copy("merge", {{"from", "side"}}), HasSubstr("left a conflict in notes.txt"));
  EXPECT_EQ(changes()["only here/a.txt"], "added");
}

TEST_P(CvsCopy, HistoryLeavesOutEveryLineThatNamesBranches) {
  // The client names a revision's branches above its message, in a line that a message may hold too.
  write("notes.txt", "main\n");
  // Once side has a commit, this revision (1.2 of notes.txt) is logged with a genuine line of
  // branches as well as the one from its message. Both have to go for the title to be "Main";
  // revision 1.3 has the message's line alone.
  real->commit(root, "branches: mine\nMain");
  switch_to("side", true);
  write("notes.txt", "side\n");
  real->commit(root, "Side");
  switch_to("HEAD");
  write("notes.txt", "again\n");
  real->commit(root, "\nbranches: yours\nAgain");
  EXPECT_THAT(column(on_copy("file_log", {{"file", "notes.txt"}}), "message"),
              UnorderedElementsAre("Again", "Side", "Main", StartsWith("First")));
}

TEST_P(CvsCopy, AConflictIsNeverOverwrittenAndCanBeSolvedOrReverted) {
  write("logo.png", std::string("\0first", 6));
  // `-kb` marks the file as binary, so the client cannot merge it line by line, and the clash must
  // still count as a conflict.
  run(root, {"cvs", "add", "-kb", "logo.png"});
  real->commit(root, "Logo");
  colleague_commits({{"notes.txt", "theirs\n"}, {"A.txt", "theirs\n"}, {"logo.png", "theirs"}});
  EXPECT_EQ(changes()["A.txt"], "outdated");
  for (const char* name : {"notes.txt", "A.txt", "logo.png"}) write(name, "mine\n");
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left conflicts in A.txt, logo.png and notes.txt"));
  ASSERT_EQ(changes(), (States{{"notes.txt", "conflict"}, {"A.txt", "conflict"}, {"logo.png", "conflict"}}));

  // A newer revision of a conflicted file gives the next update a reason to touch it again, so the
  // command has to refuse first.
  colleague_commits({{"A.txt", "theirs again\n"}});
  EXPECT_THAT(error_on_copy("update"), HasSubstr("First solve the conflicts in A.txt"));
  EXPECT_THAT(read("A.txt"), HasSubstr("mine"));
  // Reverting fetches the newest text, including the commit that the refused update did not bring.
  on_files("revert", {"A.txt"});
  EXPECT_EQ(read("A.txt"), "theirs again\n");

  write("notes.txt", read("notes.txt") + "half done\n");
  EXPECT_EQ(changes()["notes.txt"], "conflict");
  // The client would commit the marks.
  EXPECT_EQ(error_on_copy("commit", {{"message", "Half"}, {"files", {"notes.txt"}}, {"newFiles", Texts()}}),
            "notes.txt is still conflicted. Fix it and mark it as solved first.");
  write("notes.txt", "both\n");
  on_files("resolve", {"notes.txt", "logo.png"});
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}, {"logo.png", "modified"}}));
  commit_changes("Solved");
  EXPECT_THAT(changes(), IsEmpty());
}

TEST_P(CvsCopy, WhatTheClientWouldWronglyReportAsDoneIsRefused) {
  const auto first = on_copy("log")[0]["id"];
  on_copy("tag", {{"name", "v1"}});
  commit_notes("later");
  on_copy("update_to", {{"rev", first}});
  // A name that only another module has.
  run(root, {"cvs", "-Q", "rtag", "-b", "foreign", "CVSROOT"});
  write("stray.txt", "nowhere else\n");
  const auto before = files_in(root);

  // Each entry is a command, its arguments and a part of the expected refusal. v1 exists as a tag
  // by now, so neither a tag nor a branch may take that name; src is refused because the copy
  // stands at the first commit.
  const std::vector<std::tuple<std::string, Json, std::string>> refused = {
      {"revert", {{"files", {"stray.txt"}}}, "not under version control"},
      {"remove_files", {{"files", {"stray.txt"}}}, "not under version control"},
      {"remove_files", {{"files", {"src"}}}, "old revision"},
      {"tag", {{"name", "v1"}}, "already"},
      {"switch_branch", {{"name", "v1"}, {"create", true}}, "already"},
      {"switch_branch", {{"name", "foreign"}, {"create", false}}, "no branch or tag"},
      {"merge", {{"from", "foreign"}}, "no branch or tag"},
      {"ignore", {{"pattern", "src/gen"}}, "give the name alone"},
  };
  for (const auto& [command, arguments, text] : refused) {
    EXPECT_THAT(error_on_copy(command, arguments), HasSubstr(text)) << command;
    EXPECT_EQ(files_in(root), before) << command;
  }
}

TEST_P(CvsCopy, UncommittedWorkFollowsTheUserToABranch) {
  // Makes the branch from the revisions in the copy but leaves the copy on the main line, so the
  // new and the edited file arise before the switch.
  run(root, {"cvs", "-q", "tag", "-b", "side"});
  write("new.txt", "new\n");
  on_files("add_files", {"new.txt"});
  write("A.txt", "edited\n");
  switch_to("side");
  commit_changes("New");
  EXPECT_THAT(files_in(fresh_copy()), Not(Contains(Key("new.txt"))));

  const auto listed = on_copy("tree", {{"sub", ""}});
  const auto entry = *std::ranges::find(listed, "new.txt", [](const Json& shown) { return shown["name"]; });
  // CVS gives a file born on a branch a dead 1.1 on the main line. The branch off it is 1.1.2, so
  // the first real revision is 1.1.2.1.
  EXPECT_EQ(entry["rev"], "1.1.2.1");
  EXPECT_EQ(entry["tag"], "side");
  EXPECT_THAT(entry["date"].get<std::string>(), ContainsRegex(":[0-9]{2} 2[0-9]{3}$"));
  EXPECT_THAT(column(on_copy("log"), "message"), ElementsAre("New (2 files)", "First (9 files)"));
}

TEST_P(CvsCopy, UntrackedFilesAndTheUsersOptionsChangeNothing) {
  // If these were obeyed, `-c` would turn diffs into the context format and `update -C` would
  // replace edited files with the repository's. The checks below look for the surviving edit and
  // for a unified "+precious".
  write_file(home(".cvsrc"), "diff -c\nupdate -C\n");
  write("my notes.tmp", "stray\n");
  EXPECT_EQ(on_copy("update"), "Already up to date.");
  EXPECT_THAT(error_on_copy("save_patch", {{"dest", at("p")}}), HasSubstr("no changes"));
  write("notes.txt", "precious\n");
  on_copy("update");
  EXPECT_THAT(on_copy("diff", {{"file", "notes.txt"}}).get<std::string>(), HasSubstr("\n+precious"));

  on_copy("ignore", {{"pattern", "my notes.tmp"}});
  // CVS splits ignore patterns at blanks, so the client itself is asked whether the name as a
  // whole is ignored.
  EXPECT_TRUE(real->is_ignored(root, "my notes.tmp"));
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}, {".cvsignore", "untracked"}}));
}

TEST_P(CvsCopy, EveryStepThatMeetsAnEditInTheWayFailsAndKeepsBothSides) {
  const auto first = on_copy("log")[0]["id"].get<std::string>();
  switch_to("side", true);
  commit_notes("one\nbranch\nthree\n");
  switch_to("HEAD");
  std::map<std::string, std::string> copies;
  // These two commands need a copy that is older than the colleague's commit. The others start
  // from copies made after it, so that what comes in is the branch or the first commit.
  for (const char* command : {"update", "update_paths"}) copies[command] = fresh_copy();
  colleague_commits({{"notes.txt", "one\ntheirs\nthree\n"}});

  // The two sides differ in the middle line of notes.txt, so no case can merge cleanly. For
  // update_to the incoming side is the old "two": going back undoes the main line's "theirs" just
  // where the user wrote "mine".
  struct Case {
    std::string command;
    Json arguments;
    std::string ours;  // Written here when it is "mine", else committed on the main line.
    std::string incoming;
  };
  const Case cases[] = {
      {"update", {}, "mine", "theirs"},
      {"update_paths", {{"files", {"notes.txt"}}}, "mine", "theirs"},
      {"switch_branch", {{"name", "side"}, {"create", false}}, "mine", "branch"},
      {"merge", {{"from", "side"}}, "theirs", "branch"},
      {"update_to", {{"rev", first}}, "mine", "two"},
  };
  for (const auto& [command, arguments, ours, incoming] : cases) {
    SCOPED_TRACE(command);
    root = copies.contains(command) ? copies[command] : fresh_copy();
    if (ours == "mine") write("notes.txt", "one\nmine\nthree\n");
    write("A.txt", "elsewhere\n");

    EXPECT_THAT(error_on_copy(command, arguments), HasSubstr("left a conflict in notes.txt."));
    EXPECT_THAT(read("notes.txt"), AllOf(HasSubstr(ours), HasSubstr(incoming)));
    EXPECT_EQ(read("A.txt"), "elsewhere\n");
    EXPECT_EQ(changes(), (States{{"notes.txt", "conflict"}, {"A.txt", "modified"}}));
  }
}

TEST_P(CvsCopy, AnEditedFileThatTheNewRevisionLacksStaysTheUsers) {
  const auto colleague = fresh_copy();
  real->remove(colleague, "A.txt");
  real->remove(colleague, "src/main.c");
  write_file(colleague + "/notes.txt", "theirs\n");
  real->commit(colleague, "Theirs");
  write("A.txt", "mine\n");
  EXPECT_THAT(error_on_files("update_paths", {"A.txt"}),
              StartsWith("A.txt is not in the repository at the new revision, but has changes here."));
  EXPECT_EQ(read("A.txt"), "mine\n");
  // The file lost its entry but kept its text, so it now counts as the user's own untracked file.
  EXPECT_EQ(changes(), (States{{"A.txt", "untracked"}, {"notes.txt", "outdated"}}));

  // Along with a conflict, which the answer names.
  write("src/main.c", "mine\n");
  write("notes.txt", "mine\n");
  EXPECT_THAT(error_on_copy("update"), HasSubstr("left a conflict in notes.txt."));
  EXPECT_EQ(read("src/main.c"), "mine\n");
  EXPECT_EQ(changes(),
            (States{{"A.txt", "untracked"}, {"notes.txt", "conflict"}, {"src/main.c", "untracked"}}));

  // Nor has a branch that was made before the file.
  root = fresh_copy();
  // The branch is made from the copy before the file exists, so the switch to it meets an edited
  // file that side never had.
  run(root, {"cvs", "-Q", "tag", "-b", "side"});
  write("main only.txt", "new\n");
  on_files("add_files", {"main only.txt"});
  commit_changes("Main only");
  write("main only.txt", "mine\n");
  EXPECT_THAT(error_on_copy("switch_branch", {{"name", "side"}, {"create", false}}),
              StartsWith("main only.txt is not in the repository at the new revision"));
  EXPECT_EQ(read("main only.txt"), "mine\n");
  // The switch itself has gone through, although the command reports an error.
  EXPECT_EQ(real->current_branch(root), "side");
}

TEST_P(CvsCopy, GetLatestLeavesNoOldStateBehind) {
  const auto first = on_copy("log")[0]["id"].get<std::string>();
  on_copy("tag", {{"name", "v1"}});
  commit_notes("later\n");
  on_copy("update_to", {{"rev", first}});
  // Neither could be committed.
  EXPECT_THAT(error_on_copy("update_paths", {{"files", {"notes.txt"}}}), HasSubstr("at an old revision"));
  EXPECT_THAT(error_on_copy("merge", {{"from", "v1"}}), HasSubstr("at an old revision"));
  EXPECT_EQ(read("notes.txt"), "one\ntwo\nthree\n");

  EXPECT_EQ(on_copy("update"), "Back to the latest.");
  EXPECT_EQ(read("notes.txt"), "later\n");
  EXPECT_EQ(real->current_branch(root), "HEAD");

  // A tag holds still: only a branch has a newest state.
  switch_to("v1");
  for (const auto& [command, arguments] : std::vector<std::pair<std::string, Json>>{
           {"update", {}}, {"update_paths", {{"files", Texts()}}}, {"merge", {{"from", "HEAD"}}}}) {
    EXPECT_EQ(error_on_copy(command, arguments),
              "The working copy stays at the tag v1: switch to a branch first.")
        << command;
  }
  // A revision number holds the copy just as a tag does, but the answer has to name it as a
  // revision.
  run(root, {"cvs", "-Q", "update", "-r", "1.1"});
  EXPECT_EQ(error_on_copy("update"), "The working copy stays at revision 1.1: switch to a branch first.");
}

TEST_P(CvsCopy, ACommitThatMakesNoRevisionFails) {
  // Changes the time alone. CVS compares it with the time in its entries, so the file counts as
  // modified although its text is the committed one.
  run(root, {"touch", "-d", "2001-02-03 04:05:06", in_copy("notes.txt")});
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}}));
  EXPECT_EQ(
      error_on_copy("commit", {{"message", "Touched"}, {"files", {"notes.txt"}}, {"newFiles", Texts()}}),
      "Nothing to commit: the ticked files have no changes.");
  EXPECT_THAT(on_copy("log"), SizeIs(1));
  // The failed attempt also settles the mistaken state: the file no longer shows as modified.
  EXPECT_THAT(changes(), IsEmpty());

  // One argument could not hold it.
  const std::string message = "Long\n" + std::string(300'000, 'x');
  write("notes.txt", "long\n");
  // Linux takes at most 128 KiB in one argument, and this message has 300,005 bytes, so it must
  // reach the client in another way.
  on_copy("commit", {{"message", message}, {"files", {"notes.txt"}}, {"newFiles", Texts()}});
  EXPECT_THAT(run(root, {"cvs", "-Q", "log", "-r1.2", "notes.txt"}), HasSubstr(message + "\n"));
}

TEST_P(CvsCopy, AFolderIsNotRemovedWithTheUncommittedWorkInIt) {
  write("src/main.c", "mine\n");
  EXPECT_THAT(error_on_files("remove_files", {"src"}),
              HasSubstr("src/main.c has changes that are not committed"));
  on_files("revert", {"src/main.c"});
  write("src/new.c", "new\n");
  on_files("add_files", {"src/new.c"});
  EXPECT_THAT(error_on_files("remove_files", {"src"}),
              HasSubstr("src/new.c has changes that are not committed"));
  EXPECT_EQ(read("src/new.c"), "new\n");
  EXPECT_EQ(read("src/main.c"), "int main;\n");
  EXPECT_EQ(changes(), (States{{"src/new.c", "added"}}));
}

// Gives the checkout a repository address that is reached through ssh, which the first two tests
// replace with a script. The files and entries of the checkout stay, with one edit in notes.txt.
class CvsWithoutServer : public WorkingCopyTest {
 protected:
  CvsWithoutServer() : WorkingCopyTest(&real_cvs) {
    write("CVS/Root", ":ext:ann@example.invalid:/cvsroot\n");
    write("notes.txt", "precious\n");
  }
};

TEST_F(CvsWithoutServer, StatusGivesUpOnASilentOne) {
  stand_in("ssh", "sleep 1000");
  // The edit is known from the copy alone, so it is still reported when the wait for the server is
  // given up.
  EXPECT_EQ(changes(), (States{{"notes.txt", "modified"}}));
}

TEST_F(CvsWithoutServer, FailedCommandsLeaveTheFiles) {
  stand_in("ssh", "exit 255");
  EXPECT_THAT(error_on_copy("revert", {{"files", {"notes.txt"}}}), HasSubstr("end of file from server"));
  // "cvs remove -f" would delete the edit, whatever the server says.
  EXPECT_THAT(error_on_copy("remove_files", {{"files", {"notes.txt"}}}),
              HasSubstr("notes.txt has changes that are not committed"));
  EXPECT_EQ(read("notes.txt"), "precious\n");
}

TEST_F(CvsWithoutServer, AnAddressCannotNameAProgram) {
  const auto program = stand_in("trap", "touch " + at("sprung"));
  const auto checkout = [&](const std::string& url) {
    return error_of("clone", {{"kind", "cvs"}, {"url", url}, {"dest", at("new")}});
  };
  // These name a program through the options of an access method, give ssh an option where the
  // host belongs, or lack the module or the method. All must meet the same answer about the form
  // of a CVSROOT.
  for (const auto& url :
       Texts{":ext;CVS_RSH=" + program + ":host:/r m", ":fork;cvs_server=" + program + ":/r m",
             ":ext=" + program + ":host:/r m", ":ext:-oProxyCommand=trap:/r m",
             ":ext:ann@-oProxyCommand=trap:/r m", ":pserver:ann@host:/r", "host:/r m", ""}) {
    EXPECT_THAT(checkout(url), StartsWith("For CVS write the CVSROOT")) << url;
  }
  EXPECT_FALSE(platform::exists(at("sprung")));
  // "-c" stands where the module goes and has to be looked up as a name, not read as an option of
  // the client.
  EXPECT_THAT(checkout(at("server") + " -c"), HasSubstr("cannot find module"));
  // The blank before the address does no harm, `:fork:` without options is accepted, and a folder
  // whose name begins with "-" is not mistaken for an option.
  EXPECT_EQ(call("clone", {{"kind", "cvs"}, {"url", " :fork:" + address}, {"dest", at("-new")}})["name"],
            "-new");
}

}  // namespace
}  // namespace pelko::test
