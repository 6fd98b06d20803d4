// When the client, the disk or the working copy fails, a command says so and the user's work stays.

#include <filesystem>

#include "platform/files.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;

const Json kEdit = {{"message", "Edit"}, {"files", Texts{"notes.txt"}}, {"newFiles", Texts()}};

TEST_P(EveryKind, WithItsClientMissingOrKilledACommandFails) {
  const std::string program(program_name(real->kind()));
  // The answer has one entry for each kind, at the index of the kind's own number: the program's
  // name and its version, which is null when none can be had.
  const auto version = [&] { return call("tools")[static_cast<std::size_t>(real->kind())]; };
  EXPECT_THAT(version().get<Texts>(), ElementsAre(program, ContainsRegex("[0-9]\\.[0-9]")));

  write("notes.txt", "precious\n");
  write_file(at("old.patch"), "old\n");
  const auto before = files_in(root);
  // Listing the tree has to work without the client, so the user still sees the files while the
  // other commands fail with the reason.
  const auto expect_failures = [&](const std::string& reason) {
    for (const char* command : {"commit", "revert", "update", "log"}) {
      EXPECT_THAT(error_on_copy(command, kEdit), HasSubstr(reason)) << command;
    }
    EXPECT_THAT(error_on_copy("save_patch", {{"dest", at("old.patch")}}), HasSubstr(reason));
    EXPECT_THAT(column(on_copy("tree", {{"sub", ""}}), "name"), Contains("notes.txt"));
    EXPECT_EQ(version()[1], nullptr);
  };

  set_variable("PATH", at("bin"));
  expect_failures("(" + program + ") is not installed");
  // Some output arrives before the shell kills itself, as $$ is its own process number. Half an
  // answer must not pass for a whole one.
  stand_in(program, "echo 'Half an answer'; kill -9 $$");
  expect_failures("was stopped before it had finished");

  EXPECT_EQ(files_in(root), before);
  EXPECT_EQ(platform::read_file(at("old.patch")), "old\n");
}

TEST_P(EveryKind, AWorkingCopyDeletedWhileOpenIsNoLongerOne) {
  // Stored first, so that the empty answer of discover at the end shows that the entry went with
  // its folder.
  on_copy("add_repo");
  std::filesystem::remove_all(root);
  for (const char* command : {"status", "commit", "update"}) {
    EXPECT_THAT(error_on_copy(command, kEdit), StartsWith("This folder is not a working copy")) << command;
  }
  EXPECT_THAT(call("discover"), IsEmpty());
}

}  // namespace
}  // namespace pelko::test
