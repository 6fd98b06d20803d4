#include "vcs/git/login.h"

#include <fmt/format.h>

#include "platform/encoding.h"
#include "platform/environment.h"

namespace pelko::git {
namespace {

// Like "-c", but off the command line. The setting is numbered after those that the environment has already.
void add_setting(platform::Launch& launch, std::string key, std::string value) {
  auto& count = launch.environment["GIT_CONFIG_COUNT"];
  if (count.empty()) count = platform::environment_variable("GIT_CONFIG_COUNT").value_or("");
  const auto number = parse_integer<unsigned>(trim(count)).value_or(0);
  count = std::to_string(number + 1);
  launch.environment[fmt::format("GIT_CONFIG_KEY_{}", number)] = std::move(key);
  launch.environment[fmt::format("GIT_CONFIG_VALUE_{}", number)] = std::move(value);
}

}  // namespace

void hand_over_login(ClientRun& run, const Credential& login) {
  if (login.password.empty()) return;
  add_setting(run.launch, fmt::format("http.https://{}/.extraHeader", login.host),
              "Authorization: Basic " + platform::base64(login.user + ":" + login.password));
}

}  // namespace pelko::git
