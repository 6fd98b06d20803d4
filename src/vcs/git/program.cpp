#include "vcs/git/program.h"

#include "vcs/git/login.h"

namespace pelko::git {
namespace {

void prepare(ClientRun& run) {
  // Status must not take index.lock from a running commit.
  run.launch.environment["GIT_OPTIONAL_LOCKS"] = "0";
  // No editor, whatever the user's settings ask for.
  run.launch.environment["GIT_EDITOR"] = ":";
  // Names beyond ASCII stand in a patch as they are, where the page looks for them.
  run.add_options({"-c", "core.quotePath=false"});
  // The page finds a file's part of a patch by the "a/" and "b/" before its name.
  run.add_options({"-c", "diff.noprefix=false", "-c", "diff.mnemonicPrefix=false"});
  // The history is read as UTF-8, and with nothing between its records.
  run.add_options({"-c", "i18n.logOutputEncoding=UTF-8", "-c", "log.showSignature=false"});
}

}  // namespace

const ClientProgram kProgram = {.kind = VcsKind::Git, .prepare = prepare, .hand_over_login = hand_over_login};

}  // namespace pelko::git
