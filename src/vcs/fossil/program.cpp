#include "vcs/fossil/program.h"

namespace pelko::fossil {
namespace {

// Unlike a look at the files, these write nothing. Where they find the database busy, the client asks again
// under the lock.
bool only_reads(const Texts& arguments) {
  return arguments == Texts{"remote"} || arguments == Texts{"branch", "list"};
}

void prepare(ClientRun& run) {
  const auto& verb = run.launch.arguments.front();

  // Even a read writes to the checkout's database, and of two runs one would end with "database is locked".
  // Transfers leave that database alone, and nothing should have to wait for their server.
  if (verb != "pull" && verb != "push" && verb != "clone" && !only_reads(run.launch.arguments))
    run.lock.emplace(run.launch.folder);

  // No option turns the user's "gmerge-command" off. Without a display it ends, and the marks stay.
  if (verb == "update" || verb == "merge") {
    run.launch.environment["DISPLAY"] = "";
    run.launch.environment["WAYLAND_DISPLAY"] = "";
  }
}

}  // namespace

const ClientProgram kProgram = {.kind = VcsKind::Fossil, .prepare = prepare, .version_argument = "version"};

}  // namespace pelko::fossil
