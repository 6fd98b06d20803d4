#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcs/client.h"

// One folder as a list of entries, in `tree_entry_order`: folders first, then by the lower-cased name.
namespace pelko {

// The folder on disk, each entry with the state that the changes give it.
std::vector<TreeEntry> list_folder(const Client& client, std::string_view sub,
                                   const std::vector<Change>& changes);

// The folder as the repository holds it at a revision.
std::vector<TreeEntry> list_tree(const Client& client, std::string_view sub, const std::string& rev,
                                 const Login& login);

}  // namespace pelko
