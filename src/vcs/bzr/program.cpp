#include "vcs/bzr/program.h"

#include <set>

#include "base/paths.h"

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

std::string choose_program() { return probe_version("brz") || !probe_version("bzr") ? "brz" : "bzr"; }

}  // namespace

const ClientProgram kProgram = {
    .kind = VcsKind::Bazaar, .prepare = prepare, .choose_program = choose_program};

}  // namespace pelko::bzr
