#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vcs/records.h"

// What was committed, when and by whom.
namespace pelko::commands {

std::vector<Commit> log(const std::string& path, std::optional<std::uint64_t> limit);
std::vector<Commit> file_log(const std::string& path, const std::string& file,
                             std::optional<std::uint64_t> limit);
Revision show_revision(const std::string& path, const std::string& id);
std::vector<BlameLine> blame(const std::string& path, const std::string& file);

}  // namespace pelko::commands
