// What the reading commands answer, on a working copy of each kind.

#include "platform/files.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

TEST_P(EveryKind, StatusAndTreeTellEveryState) {
  // Programs that use gettext choose their language by this variable. The states have to be
  // recognised all the same.
  set_variable("LANGUAGE", "de");
  EXPECT_THAT(changes(), IsEmpty());

  States expected = {{"new ü.txt", "added"}, {"A.txt", "deleted"}, {"src/stray.c", "untracked"}};
  for (const auto& name : kAwkwardNames) {
    write(name, "edited\n");
    expected[name] = "modified";
  }
  write("src/stray.c", "stray\n");
  write("new ü.txt", "new\n");
  real->add(root, "new ü.txt");
  real->remove(root, "A.txt");

  // Asked about the folder src, the command still answers for the whole copy, with paths counted
  // from its top.
  const auto status = call("status", {{"path", in_copy("src")}});
  EXPECT_EQ(states_of(status["changes"]), expected);
  EXPECT_EQ(status["root"], root);
  EXPECT_EQ(status["kind"], kind_name(real->kind()));
  EXPECT_EQ(status["branch"], real->current_branch(root));
  EXPECT_THAT(status["remote"].get<std::string>(), StartsWith(std::string(first_word(address))));

  // Folders come first, then files, compared without regard to case: "[" sorts after "A" but
  // before "a", so "[A].txt" stands before "A.txt". The deleted file stays listed.
  const auto top = on_copy("tree", {{"sub", ""}});
  EXPECT_THAT(column(top, "name"), ElementsAre("src", "süb dir", "-dash.txt", "[A].txt", "A.txt", "größe.txt",
                                               "icon@2x.txt", "new ü.txt", "notes.txt", "with blank.txt"));
  // src counts as modified only because of the untracked stray.c in it, as the list for src itself
  // shows below.
  EXPECT_THAT(column(top, "state"), ElementsAre("modified", "modified", "modified", "modified", "deleted",
                                                "modified", "modified", "added", "normal", "modified"));
  EXPECT_EQ(states_of(on_copy("tree", {{"sub", "src/"}})),
            (States{{"src/main.c", "normal"}, {"src/stray.c", "untracked"}}));
}

TEST_P(EveryKind, HistoryShowsEachCommitWithItsPathsAndPatch) {
  write("größe.txt", "second text\n");
  write("süb dir/new.txt", "brand new\n");
  real->add(root, "süb dir/new.txt");
  real->remove(root, "A.txt");
  real->commit(root, "Second");
  // The first and last lines stay as they were first committed and the two between are new, which
  // is what blame has to tell apart further down.
  write("notes.txt", "one\n2\n3\nthree\n");
  // Its further lines look like the clients' own output.
  real->commit(root, "Third\n\nr9 | eve | 2020-01-01 | 1 line\n   M /trunk/fake.c\nM src/fake.c");

  const auto history = on_copy("log");
  ASSERT_GE(history.size(), 3U);
  EXPECT_THAT(column(on_copy("log", {{"limit", 3}}), "message"),
              ElementsAre(StartsWith("Third"), StartsWith("Second"), StartsWith("First")));
  EXPECT_THAT(history[0]["author"].get<std::string>(), StartsWith(real->author()));
  EXPECT_THAT(history[0]["date"].get<std::string>(), ContainsRegex("^[0-9]{4}-[0-9]{2}-[0-9]{2}"));

  const auto second = on_copy("show_revision", {{"id", history[1]["id"]}});
  EXPECT_EQ(second["id"], history[1]["id"]);
  // Only what this commit changed may appear. notes.txt was changed by the commit after it, so
  // finding it here would mean that the answer spans more than one commit.
  EXPECT_EQ(states_of(second["files"]),
            (States{{"größe.txt", "modified"}, {"süb dir/new.txt", "added"}, {"A.txt", "deleted"}}));
  // The page finds a file's part of the patch by its path.
  EXPECT_THAT(second["patch"].get<std::string>(),
              AllOf(HasSubstr("größe.txt"), HasSubstr("+second text"), HasSubstr("süb dir/new.txt"),
                    HasSubstr("+brand new"), Not(HasSubstr("notes.txt"))));
  EXPECT_EQ(states_of(on_copy("show_revision", {{"id", history[0]["id"]}})["files"]),
            (States{{"notes.txt", "modified"}}));

  // "Second" did not touch this file, so its history passes over that commit.
  EXPECT_THAT(column(on_copy("file_log", {{"file", "notes.txt"}}), "message"),
              ElementsAre(StartsWith("Third"), StartsWith("First")));

  const auto blamed = on_copy("blame", {{"file", "notes.txt"}});
  EXPECT_THAT(column(blamed, "text"), ElementsAre("one", "2", "3", "three"));
  EXPECT_EQ(blamed[0]["rev"], blamed[3]["rev"]);
  // Each line of a run from one revision names it, not only the first.
  EXPECT_EQ(blamed[1]["rev"], blamed[2]["rev"]);
  EXPECT_NE(blamed[0]["rev"], blamed[1]["rev"]);
  EXPECT_THAT(column(blamed, "author"), Each(StartsWith(real->author())));
  EXPECT_THAT(error_on_copy("blame", {{"file", "absent.txt"}}), Not(IsEmpty()));
}

TEST_P(EveryKind, EveryPathMeansThatOneFileToRead) {
  // Read as a pattern, "[A].txt" would match A.txt. So A.txt gets a commit and an open edit of its
  // own, and either would show up in the answers below if the wrong file were read.
  write("A.txt", "only in A\n");
  real->commit(root, "Touch A");
  write("A.txt", "only in A, again\n");

  for (const auto& name : kAwkwardNames) {
    SCOPED_TRACE(name);
    const Json file = {{"file", name}};
    write(name, "edited\n");
    EXPECT_EQ(on_copy("base_text", file), first_files()[name]);
    EXPECT_EQ(on_copy("work_text", file), "edited\n");
    EXPECT_THAT(on_copy("diff", file).get<std::string>(),
                AllOf(HasSubstr("-I am " + name), HasSubstr("+edited"), Not(HasSubstr("only in A"))));
    EXPECT_THAT(column(on_copy("file_log", file), "message"), ElementsAre(StartsWith("First")));
    // The committed text is put back first, so that blame sees the line of the first commit and
    // not the open edit.
    write(name, first_files()[name]);
    EXPECT_THAT(column(on_copy("blame", file), "text"), ElementsAre("I am " + name));
  }

  // A file unknown to the client has an empty base, so all of it counts as added. The carriage
  // return is dropped, and the last line, which has no end, is shown like the others.
  write("stray.txt", "a\r\nb");
  EXPECT_EQ(on_copy("base_text", {{"file", "stray.txt"}}), "");
  EXPECT_EQ(on_copy("diff", {{"file", "stray.txt"}}), "+a\n+b\n");
}

TEST_P(EveryKind, BrowseListsTheRepositoryAtARevision) {
  const auto first = on_copy("log")[0]["id"];
  write("süb dir/later.txt", "later\n");
  real->add(root, "süb dir/later.txt");
  real->commit(root, "Second");
  // browse asks the repository and not the disk, so this file must not be listed.
  write("only on disk.txt", "stray\n");

  const auto top = on_copy("browse", {{"sub", ""}, {"rev", ""}});
  ASSERT_THAT(column(top, "name"), ElementsAre("src", "süb dir", "-dash.txt", "[A].txt", "A.txt", "größe.txt",
                                               "icon@2x.txt", "notes.txt", "with blank.txt"));
  EXPECT_EQ(top[1]["dir"], true);
  EXPECT_EQ(top[2]["dir"], false);
  EXPECT_THAT(column(on_copy("browse", {{"sub", top[1]["path"]}, {"rev", ""}}), "path"),
              ElementsAre("süb dir/in.txt", "süb dir/later.txt"));
  // The id taken before the second commit shows the folder without later.txt, while the empty rev
  // above shows the latest state. Slashes around the folder's name make no difference.
  EXPECT_THAT(column(on_copy("browse", {{"sub", "/süb dir/"}, {"rev", first}}), "path"),
              ElementsAre("süb dir/in.txt"));
}

TEST_P(EveryKind, ASavedPatchAppliesToAFreshCopy) {
  const Json dest = {{"dest", at("work.patch")}};
  EXPECT_EQ(error_on_copy("save_patch", dest), "There are no changes to put in a patch.");
  // A refused patch must not leave an empty file behind.
  EXPECT_FALSE(platform::exists(at("work.patch")));

  // The lone byte E4 is not valid UTF-8. Were the patch converted as text on its way to the file,
  // it would no longer carry the same bytes, and the comparison of the two copies would fail.
  write("notes.txt", "one\nLatin-1: \xE4\nthree\n");
  write("src/new.c", "int added;\n");
  real->add(root, "src/new.c");
  EXPECT_EQ(on_copy("save_patch", dest), "Patch saved: " + at("work.patch"));

  const auto patch = platform::read_file(at("work.patch"));
  const auto other = fresh_copy();
  // Some clients put a folder such as b/ or new/ before each path, which -p1 strips; with -p0 the
  // paths are taken as they stand. --batch keeps patch from asking questions, and a backup file
  // would upset the comparison of the two copies.
  const bool has_prefixes = contains(patch, "+++ b/") || contains(patch, "+++ new/");
  run(other, {"patch", has_prefixes ? "-p1" : "-p0", "--batch", "--no-backup-if-mismatch"}, patch);
  EXPECT_EQ(files_in(other), files_in(root));
}

TEST_P(EveryKind, OverlappingReadsMakeNoOtherCommandFail) {
  // Whether commands get in each other's way depends on timing, so a single round could pass by
  // luck.
  for (int round = 0; round < 5; ++round) {
    const auto name = "round " + std::to_string(round);
    write(name, "new\n");
    write("notes.txt", name);
    std::vector<std::future<shell::Answer>> answers;
    // All six are started before the first answer is awaited. add_files changes the copy while the
    // others read it, and one set of arguments serves them all.
    for (const char* command : {"status", "tree", "status", "add_files", "log", "status"}) {
      answers.push_back(start(command, Json({{"path", root}, {"sub", ""}, {"files", Texts{name}}}).dump()));
    }
    for (auto& future : answers) {
      const auto answer = future.get();
      EXPECT_TRUE(answer.ok) << answer.text;
    }
    // An answer of ok is not enough: the client itself must know the new file.
    EXPECT_THAT(real->uncommitted(root), Contains(name));
  }
}

}  // namespace
}  // namespace pelko::test
