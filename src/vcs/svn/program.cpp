#include "vcs/svn/program.h"

#include <algorithm>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "vcs/svn/login.h"

namespace pelko::svn {
namespace {

bool has_own_merge_program() {
  const auto path = join_path(platform::home_folder().value_or(""), ".subversion/config");
  const auto settings = attempt([&] { return platform::read_file(path); }).value_or("");
  return std::ranges::any_of(lines(settings), [](auto line) { return line.starts_with("diff3-cmd"); });
}

void prepare(ClientRun& run) {
  run.add_options({"--non-interactive"});
  // It would start all the same, and may wait for ever. The setting can be replaced, but not switched off.
  if (has_own_merge_program()) run.add_options({"--config-option", "config:helpers:diff3-cmd=diff3"});
}

}  // namespace

const ClientProgram kProgram = {.kind = VcsKind::Svn, .prepare = prepare, .hand_over_login = hand_over_login};

}  // namespace pelko::svn
