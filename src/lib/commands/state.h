#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/logins.h"
#include "vcs/records.h"
#include "vcs/working_copy.h"

namespace pelko {

struct Status {
  WorkingCopy copy;
  std::string branch;
  std::optional<std::string> remote;
  std::vector<Change> changes;
  std::vector<LoginChoice> logins;
  std::optional<std::string> login;  // The id of the one bound to the copy.
};

using ToolVersions = std::vector<std::pair<std::string, std::optional<std::string>>>;

// How things stand: the clients, a working copy, one of its folders.
namespace commands {

ToolVersions tools();
Status status(const std::string& path);
std::vector<TreeEntry> tree(const std::string& path, const std::string& sub);

}  // namespace commands
}  // namespace pelko
