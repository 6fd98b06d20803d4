#pragma once

#include <string>

#include "vcs/records.h"

// Branches and tags.
namespace pelko::commands {

BranchList branches(const std::string& path);
Texts tags(const std::string& path);
std::string switch_branch(const std::string& path, const std::string& name, bool create);
std::string tag(const std::string& path, const std::string& name);
std::string merge(const std::string& path, const std::string& from);

}  // namespace pelko::commands
