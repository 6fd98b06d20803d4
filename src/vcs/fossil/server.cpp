#include "platform/files.h"
#include "vcs/fossil/client.h"
#include "vcs/fossil/parsers.h"
#include "vcs/working_copy.h"

namespace pelko::fossil {

std::string FossilClient::remote_address() const { return std::string(trim(ask_beside_others({"remote"}))); }

std::string FossilClient::pull_changes(const Login& login) const {
  // "update" only pulls where "autosync" is on, and would keep every read waiting meanwhile.
  if (remote_url()) run({"pull"}, {.login = login, .find_failure = find_transfer_failure});
  // Moved to an old check-in, the copy may be on another branch by now: the newest is that of the branch
  // left.
  const auto branch = branch_left();
  auto output = update(branch ? Texts{"--nosync", "tag:" + *branch} : Texts{"--nosync"});
  if (branch) forget_branch_left();
  return output;
}

std::string FossilClient::push(const Login& login) const {
  return run({"push"}, {.login = login, .find_failure = find_transfer_failure});
}

void FossilClient::clone(const std::string& address, const Login& login) const {
  const auto repository = root() + ".fossil";
  run_in_parent({"clone", address, repository}, login);
  const bool was_working_copy = marked_kind(root()).has_value();
  try {
    platform::create_folders(root());
    run({"open", "--nosync", repository});
  } catch (const CommandError&) {
    // Unless a checkout has come to depend on it, the repository would only stand in the way of the next try.
    if (was_working_copy || !marked_kind(root())) platform::remove_file(repository);
    throw;
  }
}

}  // namespace pelko::fossil
