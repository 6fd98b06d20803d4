#include "lib/commands/server.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "lib/commands/checks.h"
#include "lib/logins.h"
#include "lib/repo_list.h"
#include "platform/files.h"
#include "vcs/clients.h"
#include "vcs/guards.h"
#include "vcs/listing.h"
#include "vcs/logins/address.h"

namespace pelko::commands {

std::string update(const std::string& path) {
  const auto client = client_at(path);
  const auto login = account_for_repo(*client);
  return without_conflicts(*client, "The update", [&] { return client->pull_changes(login); });
}

std::string update_paths(const std::string& path, const Texts& files) {
  const auto client = client_at(path);
  require_inside(files);
  const auto login = account_for_repo(*client);
  return without_conflicts(*client, "The update", [&] { return client->update_paths(files, login); });
}

std::string update_to(const std::string& path, const std::string& rev) {
  const auto client = client_at(path);
  const std::string revision(trim(rev));
  if (revision.starts_with('-')) throw CommandError("Not a revision.");
  const auto login = account_for_repo(*client);
  if (revision.empty()) {
    without_conflicts(*client, "The way back to the latest", [&] {
      client->return_to_latest(login);
      return std::string();
    });
    return "Back to the latest.";
  }
  const auto output =
      without_conflicts(*client, "The move", [&] { return client->update_to(revision, login); });
  return is_blank(output) ? fmt::format("The working copy is at {} now.", revision) : output;
}

std::string push(const std::string& path) {
  const auto client = client_at(path);
  return client->push(account_for_repo(*client));
}

std::vector<TreeEntry> browse(const std::string& path, const std::string& sub, const std::string& rev) {
  const auto client = client_at(path);
  return list_tree(*client, sub, rev, account_for_repo(*client));
}

Repo clone(const std::string& kind, const std::string& url, const std::string& dest) {
  const auto known_kind = parse_kind(kind);
  if (!known_kind) throw CommandError("Choose the kind of repository");
  // A relative path would be taken from the folder that the program started in, which the user never sees.
  if (!dest.empty() && !dest.starts_with('/')) {
    throw CommandError(
        "Give the checkout folder's whole path, beginning with \"/\", or choose it with \"...\".");
  }
  // Absolute, it cannot be read as an option, and does not depend on the folder that the client runs in.
  const auto root = dest.empty() ? dest : platform::absolute_path(dest);
  const auto client = client_for({*known_kind, std::string(without_trailing(root, "/"))});
  client->check_address(url);

  const auto parent = parent_path(client->root());
  if (!parent) throw CommandError("Choose a folder");
  platform::create_folders(std::string(*parent));
  const auto host = url_host(url);
  client->clone(url, host ? password_for_host(*host) : std::nullopt);
  return register_repo(client->root());
}

}  // namespace pelko::commands
