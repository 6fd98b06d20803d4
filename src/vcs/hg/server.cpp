#include "vcs/hg/client.h"

namespace pelko::hg {

std::string MercurialClient::remote_address() const { return ask({"paths", "default"}); }

std::string MercurialClient::pull_changes(const Login& login) const {
  const auto has_every_head = [&] {
    return revisions("head() and branch(wdir()) and not closed() and not parents()").empty();
  };
  // Moved to an old revision, the copy may be on another branch by now: the newest is that of the branch
  // left.
  const bool moved = branch_left().has_value();
  auto output = run(moved ? Texts{"pull"} : Texts{"pull", "-u"}, {.login = login});
  if (moved) return_to_latest(login);
  if (has_every_head()) return output;
  // "-u" does nothing unless this very pull brought something.
  output += run({"update"});
  if (has_every_head()) return output;
  throw CommandError(
      "The newest changes were fetched, but they are not in your files yet: the branch has more than one "
      "head. Merge them (hg merge), then commit.");
}

std::string MercurialClient::push(const Login& login) const {
  try {
    // Mercurial would refuse everything once the user has committed on a branch of their own.
    return run({"push", "--new-branch"}, {.login = login});
  } catch (const CommandError& error) {
    // Having nothing to send ends with an error code too.
    if (std::string_view(error.what()).ends_with("\nno changes found")) return error.what();
    throw;
  }
}

void MercurialClient::clone(const std::string& address, const Login& login) const {
  run_in_parent({"clone", "--", address, root()}, login);
}

}  // namespace pelko::hg
