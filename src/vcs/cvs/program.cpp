#include "vcs/cvs/program.h"

#include "vcs/cvs/login.h"

namespace pelko::cvs {
namespace {

void prepare(ClientRun& run) {
  // The options in the user's ".cvsrc" would change what a command prints, and what it does.
  run.add_options({"-f"});
  run.launch.environment["CVS_RSH"] = "ssh";
}

}  // namespace

const ClientProgram kProgram = {
    .kind = VcsKind::Cvs, .prepare = &prepare, .hand_over_login = &hand_over_login};

}  // namespace pelko::cvs
