#pragma once

#include <string>
#include <vector>

#include "lib/store.h"
#include "vcs/records.h"

// What fetches from a server or sends to it, and so hands the client a login.
namespace pelko::commands {

std::string update(const std::string& path);
std::string update_paths(const std::string& path, const Texts& files);
// A blank `rev` returns to the newest revision.
std::string update_to(const std::string& path, const std::string& rev);
std::string push(const std::string& path);
std::vector<TreeEntry> browse(const std::string& path, const std::string& sub, const std::string& rev);
Repo clone(const std::string& kind, const std::string& url, const std::string& dest);

}  // namespace pelko::commands
