#pragma once

#include <string>
#include <vector>

#include "lib/store.h"

// The list of working copies.
namespace pelko::commands {

std::vector<Repo> repos();
Repo add_repo(const std::string& path);
void remove_repo(const std::string& path);
std::vector<Repo> discover();

}  // namespace pelko::commands
