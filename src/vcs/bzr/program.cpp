#include "vcs/bzr/program.h"

#include <set>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pelko::bzr {
namespace {

bool locks_working_tree(std::string_view verb) {
  static const std::set<std::string_view> kOthers = {"branch", "branches", "config", "nick", "push", "tags"};
  return !kOthers.contains(verb);
}

void prepare(ClientRun& run) {
  // A run that finds the tree locked, even by a read, fails at once. The root's own lock belongs to `ignore`.
  if (locks_working_tree(run.launch.arguments.front()))
    run.lock.emplace(join_path(run.launch.folder, ".bzr"));

  // An alias can change what a command prints and what it does.
  run.add_options({"--no-aliases"});
  // No width, or the history's lines are cut.
  run.launch.environment["BRZ_COLUMNS"] = "0";
  run.launch.environment["BZR_COLUMNS"] = "0";
}

// A start of either costs about as much as a status. Where bzr is missing, or is brz by its old name, the
// answer is brz whether it starts or not.
std::string choose_program() {
  const auto newer = platform::find_program("brz");
  const auto older = platform::find_program("bzr");
  if (!older || (newer && platform::real_path(*newer) == platform::real_path(*older))) return "brz";
  return probe_version("brz") || !probe_version("bzr") ? "brz" : "bzr";
}

}  // namespace

const ClientProgram kProgram = {
    .kind = VcsKind::Bazaar, .prepare = prepare, .choose_program = choose_program};

}  // namespace pelko::bzr
