#include "lib/commands/history.h"

#include <algorithm>

#include "lib/commands/checks.h"
#include "vcs/clients.h"

namespace pelko::commands {
namespace {

std::vector<Commit> history(const std::string& path, const std::optional<std::string>& file,
                            std::optional<std::uint64_t> limit) {
  const auto client = client_at(path);
  // Some clients refuse a limit of 0, and others take it for no limit.
  if (limit == 0) return {};
  return client->read_log(file, std::min<std::uint64_t>(limit.value_or(200), 2000));
}

}  // namespace

std::vector<Commit> log(const std::string& path, std::optional<std::uint64_t> limit) {
  return history(path, std::nullopt, limit);
}

std::vector<Commit> file_log(const std::string& path, const std::string& file,
                             std::optional<std::uint64_t> limit) {
  return history(path, file, limit);
}

Revision show_revision(const std::string& path, const std::string& id) {
  const auto client = client_at(path);
  if (!is_name(id)) throw CommandError("Pick a revision.");
  return client->show_revision(id);
}

std::vector<BlameLine> blame(const std::string& path, const std::string& file) {
  return client_at(path)->blame(file);
}

}  // namespace pelko::commands
