#include "platform/files.h"
#include "vcs/bzr/client.h"

namespace pelko::bzr {

std::string BazaarClient::remote_address() const {
  const auto parent = setting("parent_location").value_or("");
  // A branch made with "switch -b" names a branch of this very copy.
  return before_first(parent, ",branch=") == "../" && layout() == Layout::Colocated ? "" : parent;
}

std::string BazaarClient::pull_changes(const Login& login) const {
  auto output = run_merging({"pull"}, login);
  // A tree that was moved to an old revision stays there when the branch has nothing new to fetch: the
  // answer would be "No revisions or tags to pull.".
  if (tree_revision() != ask({"revno"})) output += "\n" + run_merging({"update"});
  return output;
}

std::string BazaarClient::update_to(const std::string& rev, const Login& /*login*/) const {
  return run_merging({"update", "-r", rev});
}

void BazaarClient::return_to_latest(const Login& /*login*/) const { run_merging({"update"}); }

std::string BazaarClient::push(const Login& login) const {
  // The check for uncommitted changes would lock the tree, and reads would have to wait for the server.
  Texts arguments = {"push", "--no-strict"};
  // A fresh copy knows where it came from, but not where to push.
  if (!setting("push_location") && remote_url())
    arguments.insert(arguments.end(), {"--no-remember", ":parent"});
  return run(arguments, {.login = login});
}

void BazaarClient::clone(const std::string& address, const Login& login) const {
  Texts arguments = {"branch", address, root()};
  // Bazaar refuses even an empty folder, and with this option would take one that holds files too.
  if (attempt([&] { return platform::read_folder(root()).empty(); }).value_or(false)) {
    arguments.emplace_back("--use-existing-dir");
  }
  run_in_parent(arguments, login);
}

}  // namespace pelko::bzr
