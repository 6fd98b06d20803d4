#include "base/paths.h"
#include "vcs/git/client.h"

namespace pelko::git {

std::string GitClient::remote_address() const { return ask({"remote", "get-url", "origin"}); }

std::string GitClient::pull_changes(const Login& login) const {
  return run({"pull", "--no-rebase"}, {.login = login});
}

std::string GitClient::push(const Login& login) const {
  return run({"push", "-u", "origin", "HEAD"}, {.login = login});
}

void GitClient::clone(const std::string& address, const Login& login) const {
  const std::string parent(parent_path(root()).value_or(""));
  run_client(kProgram, parent, {"clone", "--", address, root()}, {.login = login});
}

}  // namespace pelko::git
