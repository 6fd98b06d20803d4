// What the writing commands do to a working copy of each kind, as its own client tells it.

#include <algorithm>

#include "platform/files.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

Json files(const Texts& paths) { return {{"files", paths}}; }

// A new file belongs in both lists: "files" names all that is to be committed, "newFiles" those
// among them that the client does not know yet.
Json commit_of(const std::string& message, const Texts& paths, const Texts& new_paths = {}) {
  return {{"message", message}, {"files", paths}, {"newFiles", new_paths}};
}

// One long run in which each step builds on the state left by those before it, in the two copies,
// the repository and `expected`. A step cannot be moved or dropped alone.
TEST_P(EveryKind, AWorkingDay) {
  // The copy that the fixture made becomes the colleague's. root is then pointed at a new one, and
  // the helpers that work on root follow it.
  const auto colleague = root;
  // Finds a commit by how its message begins, and throws if there is none, so that no wrong id
  // reaches update_to.
  const auto commit_id = [&](const std::string& message) {
    for (const Json& commit : on_copy("log")) {
      if (commit["message"].get<std::string>().starts_with(message)) return commit["id"];
    }
    throw std::runtime_error("Not in the history: " + message);
  };

  // Check out.
  root = at("work/mine");
  EXPECT_EQ(call("clone", {{"kind", kind_name(real->kind())}, {"url", address}, {"dest", root}})["path"],
            root);
  EXPECT_THAT(column(call("repos"), "path"), ElementsAre(root));
  auto expected = first_files();
  ASSERT_EQ(files_in(root), expected);

  // Edit and add; commit some files and not others; send.
  write("notes.txt", expected["notes.txt"] = "one\nsecond\nthree\n");
  write("src/added.c", expected["src/added.c"] = "int added;\n");
  write("ticked.txt", expected["ticked.txt"] = "new\n");
  // Not entered in `expected`, as this edit is not ticked and must never reach the colleague.
  write("A.txt", "not ready\n");
  EXPECT_EQ(on_copy("add_files", files({"src/added.c"})), "Added - commit to send them.");
  // src/added.c was announced by add_files before, so only ticked.txt is passed as new.
  on_copy("commit", commit_of("Morning", {"notes.txt", "src/added.c", "ticked.txt"}, {"ticked.txt"}));
  EXPECT_THAT(real->uncommitted(root), ElementsAre("A.txt"));
  on_copy("push");

  // The colleague gets the work.
  call("update", {{"path", colleague}});
  EXPECT_EQ(files_in(colleague), expected);

  // Revert; delete one file through Pelko and one by hand; commit.
  on_copy("revert", files({"A.txt"}));
  EXPECT_EQ(read("A.txt"), expected["A.txt"]);
  EXPECT_EQ(on_copy("remove_files", files({"ticked.txt"})), "Marked for removal - commit to send it.");
  EXPECT_FALSE(platform::exists(in_copy("ticked.txt")));
  // Deleted without telling the client, so the commit has to record a removal that was never
  // announced to it.
  platform::remove_file(in_copy("src/added.c"));
  commit_changes("Tidy");
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
  on_copy("push");
  // One path is a folder and the other a file that the repository no longer has. In both cases the
  // update has to take files away from the colleague's copy.
  call("update_paths", {{"path", colleague}, {"files", {"src", "ticked.txt"}}});
  EXPECT_THAT(files_in(colleague),
              AllOf(Not(Contains(Key("ticked.txt"))), Not(Contains(Key("src/added.c")))));

  // Change the same line on a branch and on the main line.
  const auto feature = real->branch_name("feature");
  // The command takes the plain name, while branch_name gives the one under which the client
  // reports the branch.
  on_copy("switch_branch", {{"name", "feature"}, {"create", true}});
  EXPECT_EQ(real->current_branch(root), feature);
  write("notes.txt", "one\nfrom the branch\nthree\n");
  write("src/main.c", "int from_the_branch;\n");
  commit_changes("On the branch");
  auto others = on_copy("branches")["all"].get<Texts>();
  // The main line is called differently from client to client, so it is found as the one branch
  // left over.
  std::erase(others, feature);
  ASSERT_THAT(others, SizeIs(1)) << "The main line must be on offer, or there is no way back.";
  on_copy("switch_branch", {{"name", others[0]}, {"create", false}});
  EXPECT_EQ(read("notes.txt"), "one\nsecond\nthree\n");
  // Noted before the moves to old revisions, to show at the end that the copy is on this branch
  // again.
  const auto main_line = real->current_branch(root);
  write("notes.txt", "one\nfrom the main line\nthree\n");
  commit_changes("On the main line");

  // Merge, which some clients count as failed over a conflict; fix, mark as solved, commit.
  EXPECT_THAT(on_copy("branches")["all"].get<Texts>(), Contains(feature));
  start("merge", Json({{"path", root}, {"from", feature}}).dump()).wait();
  // Both sides changed the second line of notes.txt, so that file conflicts. src/main.c changed on
  // the branch alone and comes over without one.
  ASSERT_THAT(changes(), IsSupersetOf(States{{"notes.txt", "conflict"}, {"src/main.c", "modified"}}));
  EXPECT_THAT(read("notes.txt"), HasSubstr("<<<<<<<"));
  write("notes.txt", "one\nfrom both\nthree\n");
  EXPECT_EQ(on_copy("resolve", files({"notes.txt"})), "Marked as solved - commit when ready.");
  EXPECT_EQ(changes()["notes.txt"], "modified");
  commit_changes("Merged");
  EXPECT_THAT(real->uncommitted(root), IsEmpty());

  // Tag.
  EXPECT_EQ(on_copy("tag", {{"name", "v1_0"}}), "Tagged v1_0");
  EXPECT_TRUE(real->has_tag(root, "v1_0"));
  EXPECT_THAT(on_copy("tags").get<Texts>(), Contains("v1_0"));

  // Move to old revisions and come back, once more than needed.
  const auto first = commit_id("First");
  on_copy("update_to", {{"rev", commit_id("Morning")}});
  // `expected` still describes the commit "Morning", as the files removed in "Tidy" were never
  // taken out of it.
  EXPECT_THAT(files_in(root), IsSupersetOf(expected));
  on_copy("update_to", {{"rev", first}});
  EXPECT_EQ(read("notes.txt"), first_files()["notes.txt"]);
  for (int times = 0; times < 2; ++times) {
    EXPECT_EQ(on_copy("update_to", {{"rev", ""}}), "Back to the latest.");
    EXPECT_EQ(read("notes.txt"), "one\nfrom both\nthree\n");
    // An empty rev has to lead back onto the branch and not only to its newest files, so that the
    // next commit belongs to it.
    EXPECT_EQ(real->current_branch(root), main_line);
  }

  // Send it all.
  on_copy("push");
  EXPECT_THAT(files_in(fresh_copy()), IsSupersetOf(Files{{"notes.txt", "one\nfrom both\nthree\n"},
                                                         {"src/main.c", "int from_the_branch;\n"}}));

  // Ignore.
  write("debug.log", "noise\n");
  EXPECT_FALSE(real->is_ignored(root, "debug.log"));
  // The blanks around the pattern are trimmed, as the answer shows.
  EXPECT_THAT(on_copy("ignore", {{"pattern", " *.log "}}).get<std::string>(),
              StartsWith("*.log is ignored from now on"));
  EXPECT_TRUE(real->is_ignored(root, "debug.log"));
}

TEST_P(EveryKind, EveryPathMeansThatOneFileToChange) {
  // Read as a pattern, the awkward name "[A].txt" would match this file, and the revert below
  // would destroy the edit.
  write("A.txt", "precious\n");
  auto expected = files_in(root);
  for (const auto& name : kAwkwardNames) write(name, "edited\n");
  on_copy("revert", files(kAwkwardNames));
  EXPECT_THAT(files_in(root), IsSupersetOf(expected));

  // Each name can be mistaken for something else: an option, a pattern that matches notes.txt, or
  // a file with a revision after the "@". The last has its dash only after the folder.
  const Texts added = {"-new", "[n]otes.txt", "new@2x.png", "süb dir/-x"};
  for (const auto& name : added) write(name, expected[name] = "new\n");
  write("-dash.txt", expected["-dash.txt"] = "edited\n");
  // Edited but not ticked. It would slip into the commit if "[n]otes.txt" were read as a pattern,
  // or the message as a path.
  write("notes.txt", "precious too\n");
  on_copy("remove_files", files({"[A].txt", "icon@2x.txt"}));
  auto ticked = added;
  // A removal has to be ticked like any other change to be part of the commit.
  ticked.insert(ticked.end(), {"-dash.txt", "[A].txt", "icon@2x.txt"});
  // The message is the name of a file, too.
  on_copy("commit", commit_of("notes.txt", ticked, added));
  on_copy("push");

  EXPECT_THAT(real->uncommitted(root), ElementsAre("A.txt", "notes.txt"));
  EXPECT_EQ(read("A.txt"), "precious\n");
  // The fresh copy shows only what was sent, so A.txt has its first text there, while the edit
  // lives on in root.
  expected["A.txt"] = first_files()["A.txt"];
  expected.erase("[A].txt");
  expected.erase("icon@2x.txt");
  EXPECT_EQ(files_in(fresh_copy()), expected);
}

TEST_P(EveryKind, RevertUndoesEveryKindOfChange) {
  write("src/main.c", "edited\n");
  write("added.txt", "never committed\n");
  on_copy("add_files", files({"added.txt"}));
  on_copy("remove_files", files({"notes.txt"}));
  platform::remove_file(in_copy("A.txt"));

  // One call undoes an edit, an addition, a removal by command and a deletion by hand. The edited
  // file is named only through its folder, src.
  on_copy("revert", files({"src", "added.txt", "notes.txt", "A.txt"}));
  // added.txt is still on disk but no longer announced to the client, and such a file does not
  // count as uncommitted.
  EXPECT_THAT(real->uncommitted(root), IsEmpty());
  EXPECT_THAT(files_in(root), IsSupersetOf(first_files()));
  // Its content is nowhere else.
  EXPECT_EQ(read("added.txt"), "never committed\n");
}

TEST_P(EveryKind, AFolderIsAddedAndRemovedWithItsFiles) {
  write("new dir/deep/a.txt", "a\n");
  // The paths are passed on just as status gives them. Whether it lists a new folder or the files
  // in it, commit has to accept that form.
  const auto untracked = column(on_copy("status")["changes"], "path");
  on_copy("commit", commit_of("-A message\nlike an option", untracked, untracked));
  on_copy("remove_files", files({"src"}));
  commit_changes("No sources");
  on_copy("push");

  auto expected = first_files();
  expected["new dir/deep/a.txt"] = "a\n";
  expected.erase("src/main.c");
  EXPECT_EQ(files_in(root), expected);
  EXPECT_EQ(files_in(fresh_copy()), expected);
}

TEST_P(EveryKind, AnUntickedChangeIsNeverCommittedWithAMerge) {
  on_copy("switch_branch", {{"name", "feature"}, {"create", true}});
  write("notes.txt", "from the branch\n");
  write("A.txt", "capital\nfrom the branch\n");
  commit_changes("On the branch");
  auto others = on_copy("branches")["all"].get<Texts>();
  std::erase(others, real->branch_name("feature"));
  on_copy("switch_branch", {{"name", others.at(0)}, {"create", false}});
  write("notes.txt", "from the main line\n");
  commit_changes("On the main line");
  start("merge", Json({{"path", root}, {"from", real->branch_name("feature")}}).dump()).wait();
  write("notes.txt", "from both\n");
  on_copy("resolve", files({"notes.txt"}));
  // Edited in the middle of the merge and not ticked. A commit of the whole copy, the simplest way
  // to finish a merge, would take it along.
  write("src/main.c", "not ready\n");

  // Whether the client refuses this or commits the two files alone is its own affair.
  auto request = commit_of("Half", {"A.txt", "notes.txt"});
  request["path"] = root;
  start("commit", request.dump()).wait();
  EXPECT_THAT(real->uncommitted(root), Contains("src/main.c"));
  EXPECT_EQ(read("notes.txt"), "from both\n");
}

TEST_P(EveryKind, AnUpdateKeepsBothSidesOfAConflict) {
  const auto colleague = fresh_copy();
  write_file(colleague + "/notes.txt", "one\ntheirs\nthree\n");
  real->commit(colleague, "Theirs");
  write("notes.txt", "one\nmine\nthree\n");

  // Git refuses to start; the others merge, and leave both sides in the file.
  const auto answer = start("update", Json({{"path", root}}).dump()).get();
  EXPECT_FALSE(answer.ok) << answer.text;
  // Whichever way the client goes, the answer is a failure that names the file, so the user learns
  // where to look.
  EXPECT_THAT(answer.text, HasSubstr("notes.txt"));
  EXPECT_THAT(read("notes.txt"), HasSubstr("mine"));
  if (real->kind() != VcsKind::Git) {
    EXPECT_THAT(read("notes.txt"), HasSubstr("theirs"));
    EXPECT_EQ(changes()["notes.txt"], "conflict");
  }
}

TEST_P(EveryKind, IgnoreTakesThePagesProposalAndLosesNoPattern) {
  for (const char* file : {"build/out.bin", "src/a.tmp", "src/b.swp2", "src/c.bak", "src/gen/out.o", "src/#x",
                           "src/my notes.old"}) {
    write(file, "stray\n");
  }
  on_copy("ignore", {{"pattern", "build/"}});
  // In the folder src, the page names that folder where each folder has a list of its own, else the root.
  const bool per_folder = real->kind() == VcsKind::Svn || real->kind() == VcsKind::Cvs;
  const auto folder = per_folder ? in_copy("src") : root;
  // Its proposal is the entry's name, with a "/" for a folder.
  const Texts patterns = {"*.tmp", "-odd", "*.swp2", "c.bak", "gen/", "#x", "my notes.old"};
  // All patterns are sent before the first answer is read, and several go to the same list. If two
  // requests each wrote back the list without the other's line, one pattern would be lost and its
  // file would show up again below.
  std::vector<std::future<shell::Answer>> answers;
  // "-odd" could be taken for an option, and "#x" would be a comment in a .gitignore if written
  // there as it stands.
  for (const auto& pattern : patterns) {
    answers.push_back(start("ignore", Json({{"path", folder}, {"pattern", pattern}}).dump()));
  }
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    // The raw answer is JSON, so its text begins with a quote.
    EXPECT_THAT(answers[i].get().text, StartsWith('"' + patterns[i] + " is ignored from now on"));
  }

  for (const auto& [path, state] : changes()) {
    EXPECT_THAT(path, Not(ContainsRegex("build|tmp|swp2|bak|gen|#x|notes.old"))) << "is still " << state;
  }
}

TEST_P(EveryKind, WhatCannotBeDoneIsAnErrorAndLeavesTheFiles) {
  // This edit is nowhere but on disk. It is what a command that fails halfway could destroy.
  write("notes.txt", "precious\n");
  const auto before = files_in(root);
  // Each request names something that does not exist: a file, a branch, a revision or a
  // repository.
  const std::vector<std::pair<std::string, Json>> failing = {
      {"commit", commit_of("Nothing", {"absent.txt"})},
      {"add_files", files({"absent.txt"})},
      {"remove_files", files({"absent.txt"})},
      {"switch_branch", {{"name", real->branch_name("absent")}, {"create", false}}},
      {"merge", {{"from", real->branch_name("absent")}}},
      {"update_to", {{"rev", "absent"}}},
      {"browse", {{"sub", ""}, {"rev", "absent"}}},
      {"clone", {{"kind", kind_name(real->kind())}, {"url", address + "-absent"}, {"dest", at("nowhere")}}},
  };
  for (const auto& [command, arguments] : failing) {
    EXPECT_THAT(error_on_copy(command, arguments), Not(IsEmpty())) << command;
    EXPECT_EQ(files_in(root), before) << command;
  }
  // The clone that failed must not have been entered as a project.
  EXPECT_THAT(call("repos"), IsEmpty());
}

}  // namespace
}  // namespace pelko::test
