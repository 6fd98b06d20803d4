#include "vcs/cvs/program.h"

namespace pelko::cvs {
namespace {

void prepare(ClientRun& run) {
  // The options in the user's ".cvsrc" would change what a command prints, and what it does.
  run.add_options({"-f"});
  run.launch.environment["CVS_RSH"] = "ssh";
}

}  // namespace

const ClientProgram kProgram = {.kind = VcsKind::Cvs, .prepare = &prepare};

}  // namespace pelko::cvs
