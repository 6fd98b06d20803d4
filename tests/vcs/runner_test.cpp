#include "vcs/runner.h"

#include <filesystem>

#include "platform/files.h"
#include "support/sandbox.h"
#include "vcs/bzr/program.h"

namespace pelko::test {
namespace {

using namespace testing;
using Runner = Sandbox;

constexpr ClientProgram kProgram = {VcsKind::Mercurial, [](ClientRun&) {}};

std::string outcome(const std::string& folder, bool accept_failed_output = false) {
  try {
    return "ok: " + run_client(kProgram, folder, {}, {.accept_failed_output = accept_failed_output});
  } catch (const CommandError& error) {
    return std::string("error: ") + error.what();
  }
}

TEST_F(Runner, DecidesBetweenOutputAndError) {
  const struct {
    const char* script;
    bool accept_failed_output;
    const char* outcome;
  } cases[] = {
      {"echo ' out'; echo err >&2", false, "ok:  out\n"},
      {"echo out; echo ' err ' >&2; exit 1", false, "error: err"},
      {"echo out; echo err >&2; exit 1", true, "ok: out\n"},
      {"printf ' \\344 '; echo >&2; exit 1", false, "error: \uFFFD"},
      {"echo; exit 1", true, "error: "},
      {"echo half; kill -9 $$", true, "error: Mercurial was stopped before it had finished."},
  };
  for (const auto& each : cases) {
    stand_in("hg", each.script);
    EXPECT_EQ(outcome(home(), each.accept_failed_output), each.outcome) << each.script;
  }
}

TEST_F(Runner, TellsAMissingClientFromAMissingFolder) {
  EXPECT_EQ(outcome(at("gone")), "error: No such file or directory");
  set_variable("PATH", at("bin"));
  EXPECT_EQ(
      outcome(home()),
      "error: Mercurial (hg) is not installed. Install it first (Settings > Programs and menu shows how).");
}

TEST_F(Runner, ProbesForTheBazaarProgramOnlyWhereThereAreTwo) {
  set_variable("PATH", at("bin"));
  EXPECT_EQ(client_program(bzr::kProgram), "brz");
  const auto newer = stand_in("brz", "echo probed >>'" + at("probes") + "'; exit 1");
  EXPECT_EQ(client_program(bzr::kProgram), "brz");
  std::filesystem::create_symlink(newer, at("bin/bzr"));
  EXPECT_EQ(client_program(bzr::kProgram), "brz");
  EXPECT_FALSE(platform::exists(at("probes")));

  std::filesystem::remove(at("bin/bzr"));
  stand_in("bzr", "echo bzr 2.7");
  EXPECT_EQ(client_program(bzr::kProgram), "bzr");
  EXPECT_TRUE(platform::exists(at("probes")));
}

TEST_F(Runner, ProbesTheFirstVersionLine) {
  EXPECT_EQ(probe_version(stand_in("a", "echo; echo ' a 1.0 '; echo more")), "a 1.0");
  EXPECT_EQ(probe_version(stand_in("b", "echo b 2.0 >&2")), "b 2.0");
  EXPECT_EQ(probe_version(stand_in("c", "true")), "");
  EXPECT_EQ(probe_version(stand_in("d", "echo d 3.0; exit 1")), std::nullopt);
  EXPECT_EQ(probe_version("absent"), std::nullopt);
}

}  // namespace
}  // namespace pelko::test
