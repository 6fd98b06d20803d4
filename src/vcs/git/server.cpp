#include <algorithm>

#include "vcs/git/client.h"

namespace pelko::git {

std::string GitClient::remote_address() const { return ask({"remote", "get-url", "origin"}); }

std::string GitClient::pull_changes(const Login& login) const {
  // On no branch, after a move to an old revision, Git would not know what to fetch the newest of.
  return_to_latest(login);
  try {
    return run({"pull", "--no-rebase"}, {.login = login});
  } catch (const CommandError& error) {
    // Git tells of conflicts on its standard output; its error text is only the list of what it fetched.
    const std::string text = error.what();
    if (contains(text, "conflict") ||
        std::ranges::count(working_status(), State::Conflict, &Change::state) == 0)
      throw;
    throw CommandError(text + "\nAutomatic merge failed; fix conflicts and then commit the result.");
  }
}

std::string GitClient::push(const Login& login) const {
  return run({"push", "-u", "origin", "HEAD"}, {.login = login});
}

void GitClient::clone(const std::string& address, const Login& login) const {
  run_in_parent({"clone", "--", address, root()}, login);
}

}  // namespace pelko::git
