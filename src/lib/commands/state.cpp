#include "lib/commands/state.h"

#include <future>
#include <tuple>

#include "lib/store_file.h"
#include "vcs/clients.h"
#include "vcs/containment.h"
#include "vcs/listing.h"
#include "vcs/logins/address.h"

namespace pelko::commands {

ToolVersions tools() {
  ToolVersions versions;
  for (const auto kind : kAllKinds) versions.emplace_back(program_name(kind), client_for({kind})->version());
  return versions;
}

Status status(const std::string& path) {
  Status status{.copy = require_working_copy(path)};
  const auto client = client_for(status.copy);
  const auto store = load_store();
  // Each part is a start of the client of its own, and none waits for another's answer.
  auto branch = std::async(std::launch::async,
                           [&] { return attempt([&] { return client->current_branch(); }).value_or(""); });
  auto remote = std::async(std::launch::async, [&] {
    std::pair<std::optional<std::string>, std::vector<LoginChoice>> found;
    if (const auto address = client->remote_url()) {
      found.first = without_passwords(*address);
      if (const auto host = url_host(*address)) found.second = login_choices(store, *host);
    }
    return found;
  });
  status.changes = client->working_status();
  status.branch = branch.get();
  std::tie(status.remote, status.logins) = remote.get();
  if (const Repo* repo = find_repo(store, status.copy.root)) status.login = repo->account;
  return status;
}

std::vector<TreeEntry> tree(const std::string& path, const std::string& sub) {
  const auto client = client_at(path);
  path_inside(client->root(), sub);
  // The files are worth showing even when the client cannot tell their states.
  const auto changes = attempt([&] { return client->local_changes(); });
  return changes ? list_folder(*client, sub, *changes) : list_folder(*client, sub, {});
}

}  // namespace pelko::commands
