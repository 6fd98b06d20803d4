#include "platform/linux/child.h"

#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "base/text.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

template <class Settings, int (*Init)(Settings*), int (*Destroy)(Settings*)>
struct Owned {
  Owned() { require(Init(&value)); }
  ~Owned() { Destroy(&value); }
  Settings value{};
};

struct Actions
    : Owned<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy> {
  Actions(const std::string& folder, Child::Streams streams) {
    require(posix_spawn_file_actions_adddup2(&value, streams.input, STDIN_FILENO));
    require(posix_spawn_file_actions_adddup2(&value, streams.output, STDOUT_FILENO));
    require(posix_spawn_file_actions_adddup2(&value, streams.errors, STDERR_FILENO));
    require(posix_spawn_file_actions_addclosefrom_np(&value, STDERR_FILENO + 1));
    if (!folder.empty()) require(posix_spawn_file_actions_addchdir_np(&value, c_text(folder)));
  }
};

struct Attributes : Owned<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy> {
  Attributes() {
    sigset_t signals;
    sigemptyset(&signals);
    require(posix_spawnattr_setsigmask(&value, &signals));
    sigfillset(&signals);  // GTK ignores SIGPIPE, which a child would inherit.
    require(posix_spawnattr_setsigdefault(&value, &signals));
    // A new session has no controlling terminal, so not even ssh can prompt.
    require(posix_spawnattr_setflags(&value,
                                     POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
  }
};

Texts environment_for(const Launch& launch) {
  Texts settings;
  for (char** setting = environ; *setting != nullptr; ++setting) {
    if (!launch.environment.contains(std::string(before_first(*setting, "="))))
      settings.emplace_back(*setting);
  }
  for (const auto& [name, value] : launch.environment) settings.push_back(name + "=" + value);
  return settings;
}

std::vector<char*> c_list(const Texts& texts) {
  std::vector<char*> list;
  list.reserve(texts.size() + 1);
  for (const auto& text : texts) list.push_back(const_cast<char*>(c_text(text)));
  list.push_back(nullptr);
  return list;
}

}  // namespace

Child::Child(const Launch& launch, Streams streams) {
  const auto program = contains(launch.program, "/") ? launch.program : find_program(launch.program);
  if (!program) throw ProgramNotFound();
  Texts arguments = {launch.program};
  arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());

  const Actions actions(launch.folder, streams);
  const Attributes attributes;
  require(posix_spawn(&id_, c_text(*program), &actions.value, &attributes.value, c_list(arguments).data(),
                      c_list(environment_for(launch)).data()));
}

Child::~Child() {
  if (id_ == 0) return;
  ::kill(-id_, SIGKILL);
  attempt([&] { wait(); });
}

std::optional<int> Child::wait() {
  const pid_t id = std::exchange(id_, 0);
  int status = 0;
  checked([&] { return ::waitpid(id, &status, 0); });
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace pelko::platform
