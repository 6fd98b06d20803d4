// Every writing command in every state of a working copy, on each kind's real client: the answer tells the
// truth, and nothing that the user wrote is lost.

#include <algorithm>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "platform/files.h"
#include "support/real/bzr.h"
#include "support/real/cvs.h"
#include "support/real/fossil.h"
#include "support/real/git.h"
#include "support/real/hg.h"
#include "support/real/svn.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

// What the copy holds when the command starts. Every change from elsewhere is to the second line of
// notes.txt, where the user writes in the states that edit it.
enum class Copy {
  Clean,
  UpstreamAhead,
  EditInIncoming,  // notes.txt, on the line that the colleague changed.
  EditElsewhere,   // A.txt, which nothing else changes.
  FileMissing,     // src/main.c, deleted without a word to the client.
  Pinned,          // At the commit before the newest, by the client's own command.
  PinnedEdited,    // And notes.txt edited there, on the line that the newest commit changed.
  ConflictPending  // notes.txt, left by the client's own update over the user's edit.
};

enum class Command {
  Update,
  UpdatePaths,
  UpdateToOld,
  UpdateToLatest,
  Switch,
  Merge,
  Commit,
  Revert,
  Remove
};

enum class Outcome {
  Succeeds,
  // And the error names the file.
  Fails,
  // Succeeds with the user's text in place, or fails naming the file.
  KeepsOrNames,
  // Where the systems differ and no text is at stake: success means the command did what it was asked,
  // and failure that it changed nothing that it was not asked to.
  Either,
};

struct Cell {
  Copy copy;
  Command command;
  Outcome outcome;
  const char* names = "notes.txt";
  // The one kind whose system does otherwise, and what it does.
  std::optional<VcsKind> unlike = std::nullopt;
  Outcome its_outcome = Outcome::Succeeds;
  const char* its_names = "";
};

// The table. The rule for an edit that meets a change from elsewhere holds for every kind: either the client
// refuses before it starts (Git), or it merges, keeps both sides and the file is in conflict (the others).
const Cell kCells[] = {
    {Copy::UpstreamAhead, Command::Update, Outcome::Succeeds},
    {Copy::EditInIncoming, Command::Update, Outcome::Fails},
    {Copy::EditElsewhere, Command::Update, Outcome::Succeeds},
    {Copy::FileMissing, Command::Update, Outcome::Succeeds},
    // On no branch, Git cannot tell which is the newest; the others go to the newest of theirs.
    {Copy::Pinned, Command::Update, Outcome::Either},
    {Copy::ConflictPending, Command::Update, Outcome::Fails},

    {Copy::UpstreamAhead, Command::UpdatePaths, Outcome::Succeeds},
    {Copy::EditInIncoming, Command::UpdatePaths, Outcome::Fails},

    {Copy::Clean, Command::UpdateToOld, Outcome::Succeeds},
    {Copy::EditInIncoming, Command::UpdateToOld, Outcome::Fails},
    {Copy::EditElsewhere, Command::UpdateToOld, Outcome::Succeeds},

    {Copy::Pinned, Command::UpdateToLatest, Outcome::Succeeds},
    {Copy::PinnedEdited, Command::UpdateToLatest, Outcome::Fails},
    // Only the central systems fetch on the way back; they merge, and meet the colleague's change.
    {Copy::EditInIncoming, Command::UpdateToLatest, Outcome::KeepsOrNames},
    {Copy::ConflictPending, Command::UpdateToLatest, Outcome::Fails},

    {Copy::EditInIncoming, Command::Switch, Outcome::Fails},
    {Copy::EditElsewhere, Command::Switch, Outcome::Succeeds},
    {Copy::Pinned, Command::Switch, Outcome::Succeeds},
    {Copy::ConflictPending, Command::Switch, Outcome::Fails},

    {Copy::Clean, Command::Merge, Outcome::Succeeds},
    {Copy::EditInIncoming, Command::Merge, Outcome::Fails},
    // Mercurial and Bazaar merge only into a copy without changes.
    {Copy::EditElsewhere, Command::Merge, Outcome::KeepsOrNames, "A.txt"},
    {Copy::ConflictPending, Command::Merge, Outcome::Fails},

    // The commit ticks [A].txt alone, which it has edited but in the clean copy. With nothing to commit,
    // there can be no new revision.
    {Copy::Clean, Command::Commit, Outcome::Fails, ""},
    // Fossil fetches before it commits, and will not start a second line of history unasked.
    {Copy::UpstreamAhead, Command::Commit, Outcome::Succeeds, "", VcsKind::Fossil, Outcome::Fails,
     "\"update\" first"},
    {Copy::EditElsewhere, Command::Commit, Outcome::Succeeds},
    {Copy::FileMissing, Command::Commit, Outcome::Succeeds},
    // A commit on an old revision starts a second line of history, which not every system allows.
    {Copy::Pinned, Command::Commit, Outcome::Either},
    // Some systems commit the other files of a copy in conflict, some refuse.
    {Copy::ConflictPending, Command::Commit, Outcome::Either},

    // Revert and removal are of notes.txt.
    {Copy::EditInIncoming, Command::Revert, Outcome::Succeeds},
    {Copy::FileMissing, Command::Revert, Outcome::Succeeds},
    {Copy::ConflictPending, Command::Revert, Outcome::Succeeds},

    {Copy::Clean, Command::Remove, Outcome::Succeeds},
    {Copy::EditInIncoming, Command::Remove, Outcome::Fails},
    // CVS cannot commit a removal there, and refuses.
    {Copy::Pinned, Command::Remove, Outcome::KeepsOrNames},
    {Copy::ConflictPending, Command::Remove, Outcome::Fails},
};

const char* const kCopyNames[] = {"Clean",       "UpstreamAhead", "EditInIncoming", "EditElsewhere",
                                  "FileMissing", "Pinned",        "PinnedEdited",   "ConflictPending"};
const char* const kCommandNames[] = {"Update", "UpdatePaths", "UpdateToOld", "UpdateToLatest", "Switch",
                                     "Merge",  "Commit",      "Revert",      "Remove"};

struct Kind {
  const char* name;
  std::unique_ptr<RealClient> (*make)();
};

const Kind kKinds[] = {{"Git", &real_git},
                       {"Svn", &real_svn},
                       {"Mercurial", &real_hg},
                       {"Cvs", &real_cvs},
                       {"CvsPserver", &real_cvs_pserver},
                       {"Bazaar", &real_bzr},
                       {"Fossil", &real_fossil}};

const std::string kFirst = "one\ntwo\nthree\n";
const std::string kSecond = "one\nsecond\nthree\n";
const std::string kTheirs = "one\ntheirs\nthree\n";
const std::string kSide = "one\nside\nthree\n";
const std::string kMine = "one\nmine\nthree\n";
const std::string kOtherEdit = "capital\nmine\n";

bool edits_notes(Copy copy) {
  return copy == Copy::EditInIncoming || copy == Copy::PinnedEdited || copy == Copy::ConflictPending;
}

class CopyStates : public WorkingCopyTest, public WithParamInterface<std::tuple<Kind, Cell>> {
 protected:
  CopyStates() : WorkingCopyTest(std::get<0>(GetParam()).make) {}

  const Cell& cell() const { return std::get<1>(GetParam()); }

  // The fixture's copy is the user's. A colleague's copy is checked out only to send a change.
  void prepare() {
    const auto copy = cell().copy;
    const auto command = cell().command;
    const bool pinned = copy == Copy::Pinned || copy == Copy::PinnedEdited;
    if (pinned || command == Command::UpdateToOld || command == Command::UpdateToLatest) {
      write("notes.txt", kSecond);
      real->commit(root, "Second");
      newest_ = kSecond;
    }
    side_ = real->branch_name("side");
    // A pending conflict is refused before the branch is looked for.
    if ((command == Command::Switch || command == Command::Merge) && copy != Copy::ConflictPending) {
      make_side_branch();
      if (HasFatalFailure()) return;
    }

    // The incoming change is the colleague's, for the commands that fetch; for a switch or a merge it is the
    // other branch's, and for a move it is the old revision's.
    const bool fetches =
        command == Command::Update || command == Command::UpdatePaths || command == Command::UpdateToLatest;
    const bool incoming = copy == Copy::UpstreamAhead || copy == Copy::ConflictPending ||
                          (fetches && (copy == Copy::EditInIncoming || copy == Copy::EditElsewhere ||
                                       copy == Copy::FileMissing));
    if (incoming) {
      const auto colleague = fresh_copy();
      write_file(colleague + "/notes.txt", kTheirs);
      real->commit(colleague, "Theirs");
      newest_ = kTheirs;
    }
    switch (copy) {
      case Copy::EditInIncoming:
        write("notes.txt", kMine);
        break;
      case Copy::EditElsewhere:
        write("A.txt", kOtherEdit);
        break;
      case Copy::FileMissing:
        platform::remove_file(in_copy("src/main.c"));
        break;
      case Copy::Pinned:
        real->step_back(root);
        break;
      case Copy::PinnedEdited:
        real->step_back(root);
        write("notes.txt", kMine);
        break;
      case Copy::ConflictPending:
        write("notes.txt", kMine);
        real->update(root);
        ASSERT_EQ(changes()["notes.txt"], "conflict");
        break;
      default:
        break;
    }
    // In a clean copy the ticked file has nothing to commit.
    if (command == Command::Commit && copy != Copy::Clean) write("[A].txt", "committed\n");
  }

  // Made through Pelko, as the user makes one: a Bazaar copy holds a second branch only once Pelko has laid
  // it out for that.
  void make_side_branch() {
    const auto main_line = real->current_branch(root);
    on_copy("switch_branch", {{"name", "side"}, {"create", true}});
    write("notes.txt", kSide);
    on_copy("commit", {{"message", "On the side"}, {"files", {"notes.txt"}}, {"newFiles", Texts()}});
    on_copy("switch_branch", {{"name", main_line}, {"create", false}});
    ASSERT_EQ(read("notes.txt"), newest_);
  }

  shell::Answer run_command() {
    Json arguments = {{"path", root}};
    const auto start_with = [&](const char* name) { return start(name, arguments.dump()).get(); };
    switch (cell().command) {
      case Command::Update:
        return start_with("update");
      case Command::UpdatePaths:
        arguments["files"] = {"notes.txt"};
        return start_with("update_paths");
      case Command::UpdateToOld:
        arguments["rev"] = first_id();
        return start_with("update_to");
      case Command::UpdateToLatest:
        arguments["rev"] = "";
        return start_with("update_to");
      case Command::Switch:
        arguments.update({{"name", side_}, {"create", false}});
        return start_with("switch_branch");
      case Command::Merge:
        arguments["from"] = side_;
        return start_with("merge");
      case Command::Commit:
        arguments.update({{"message", "Ticked"}, {"files", {"[A].txt"}}, {"newFiles", Texts()}});
        return start_with("commit");
      case Command::Revert:
        arguments["files"] = {"notes.txt"};
        return start_with("revert");
      case Command::Remove:
        arguments["files"] = {"notes.txt"};
        return start_with("remove_files");
    }
    return {};
  }

  std::string first_id() {
    for (const Json& commit : on_copy("log")) {
      if (commit["message"].get<std::string>().starts_with("First")) return commit["id"];
    }
    throw std::runtime_error("No first commit in the history");
  }

  // notes.txt holds what the user wrote, and else both sides of a conflict: a refusal left it alone.
  void expect_mine_kept(bool ok) {
    const auto notes = read("notes.txt");
    EXPECT_THAT(notes, HasSubstr("mine"));
    if (!ok && notes != kMine) {
      EXPECT_EQ(changes()["notes.txt"], "conflict") << notes;
    }
  }

  // What success promises, beyond the answer.
  void expect_done(const Files& before, const Texts& uncommitted_before) {
    const bool notes_free = !edits_notes(cell().copy);
    switch (cell().command) {
      case Command::Update:
      case Command::UpdatePaths:
        if (notes_free) {
          EXPECT_EQ(read("notes.txt"), newest_) << "The copy is not at the newest.";
        }
        break;
      case Command::UpdateToOld:
        if (notes_free) {
          EXPECT_EQ(read("notes.txt"), kFirst);
        }
        break;
      case Command::UpdateToLatest:
        if (notes_free) {
          EXPECT_THAT(read("notes.txt"), AnyOf(kSecond, newest_));
        }
        break;
      case Command::Switch:
        EXPECT_EQ(real->current_branch(root), side_);
        if (notes_free) {
          EXPECT_EQ(read("notes.txt"), kSide);
        }
        break;
      case Command::Merge:
        if (notes_free) {
          EXPECT_EQ(read("notes.txt"), kSide);
        }
        break;
      case Command::Commit: {
        auto left = uncommitted_before;
        std::erase(left, "[A].txt");
        EXPECT_EQ(real->uncommitted(root), left) << "[A].txt alone is committed, and nothing else.";
        EXPECT_EQ(files_in(root), before);
        break;
      }
      case Command::Revert: {
        auto left = uncommitted_before;
        std::erase(left, "notes.txt");
        EXPECT_EQ(real->uncommitted(root), left) << "notes.txt alone is reverted, and nothing else.";
        EXPECT_THAT(read("notes.txt"), Not(HasSubstr("<<<<<<<")));
        break;
      }
      case Command::Remove:
        EXPECT_FALSE(platform::exists(in_copy("notes.txt")));
        EXPECT_THAT(real->uncommitted(root), Contains("notes.txt"));
        break;
    }
  }

  std::string newest_ = kFirst;
  std::string side_;
};

// The other files, as a command that works on notes.txt alone must leave them. The client's notes of a
// conflict in it, and its backup of the user's text, come and go with it.
Files without_notes(Files files) {
  std::erase_if(files, [](const auto& file) { return contains(file.first, "notes.txt"); });
  return files;
}

TEST_P(CopyStates, TheAnswerIsTrueAndNothingWrittenIsLost) {
  ASSERT_NO_FATAL_FAILURE(prepare());
  const auto& [copy, command, common_outcome, common_names, unlike, its_outcome, its_names] = cell();
  const bool differs = unlike == real->kind();
  const auto outcome = differs ? its_outcome : common_outcome;
  const std::string names = differs ? its_names : common_names;
  const auto before = files_in(root);
  const bool works_on_files =
      command == Command::Commit || command == Command::Revert || command == Command::Remove;
  const auto uncommitted_before = works_on_files ? real->uncommitted(root) : Texts();

  const auto answer = run_command();
  SCOPED_TRACE(answer.text);
  switch (outcome) {
    case Outcome::Succeeds:
      EXPECT_TRUE(answer.ok);
      break;
    case Outcome::Fails:
      EXPECT_FALSE(answer.ok);
      EXPECT_THAT(answer.text, HasSubstr(names));
      break;
    case Outcome::KeepsOrNames:
      if (!answer.ok) {
        EXPECT_THAT(answer.text, HasSubstr(names));
      }
      break;
    case Outcome::Either:
      break;
  }

  // A step that could bury a pending conflict under a second one is not started.
  if (copy == Copy::ConflictPending && !works_on_files) {
    EXPECT_THAT(answer.text, StartsWith("First solve the conflict in notes.txt. Both sides are kept"));
  }

  if (answer.ok) {
    expect_done(before, uncommitted_before);
  } else if (works_on_files) {
    EXPECT_EQ(files_in(root), before);
    EXPECT_EQ(real->uncommitted(root), uncommitted_before);
  } else if (!edits_notes(copy)) {
    EXPECT_EQ(files_in(root), before) << "Where nothing could conflict, a failure changes nothing.";
  }

  // What the user wrote is there still, unless they asked for it to go.
  if (edits_notes(copy) && command != Command::Revert) expect_mine_kept(answer.ok);
  if (copy == Copy::ConflictPending && command != Command::Revert) {
    EXPECT_EQ(changes()["notes.txt"], "conflict");
    EXPECT_THAT(read("notes.txt"), HasSubstr("theirs"));
  }
  if (copy == Copy::EditElsewhere) {
    EXPECT_EQ(read("A.txt"), kOtherEdit);
  }
  // The commands that work on chosen files leave the others as they were, a missing one missing.
  if (command == Command::Revert || command == Command::Remove) {
    EXPECT_EQ(without_notes(files_in(root)), without_notes(before));
  }
}

std::string cell_name(const TestParamInfo<std::tuple<Kind, Cell>>& info) {
  const auto& [kind, cell] = info.param;
  return fmt::format("{}_{}_{}", kind.name, kCopyNames[static_cast<int>(cell.copy)],
                     kCommandNames[static_cast<int>(cell.command)]);
}

INSTANTIATE_TEST_SUITE_P(, CopyStates, Combine(ValuesIn(kKinds), ValuesIn(kCells)), cell_name);

}  // namespace
}  // namespace pelko::test
