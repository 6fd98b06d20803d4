#pragma once

#include <string>
#include <vector>

#include "lib/store.h"

namespace pelko {

// Lists the working copy that holds the path and answers its entry. One that is listed already stays as it
// is.
Repo register_repo(const std::string& path);

// Tidies the list: one entry per working copy, and names that tell folders of the same name apart.
void list_repos(std::vector<Repo>& repos);

}  // namespace pelko
