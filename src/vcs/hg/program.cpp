#include "vcs/hg/program.h"

#include "vcs/hg/login.h"

namespace pelko::hg {
namespace {

void prepare(ClientRun& run) {
  run.add_options({"--noninteractive"});
  // Conflicts are left as marks: a merge tool would wait for ever. The variable holds over all settings.
  run.launch.environment["HGMERGE"] = ":merge";
}

}  // namespace

const ClientProgram kProgram = {
    .kind = VcsKind::Mercurial, .prepare = prepare, .hand_over_login = hand_over_login};

}  // namespace pelko::hg
