#pragma once

#include <string_view>
#include <vector>

#include "vcs/records.h"

// For the forms of output that several clients share.
namespace pelko {

// One entry of a repository's folder. A "/" at the end of the name is dropped.
TreeEntry browse_entry(std::string_view folder, std::string_view name, bool dir, std::string_view rev,
                       std::string_view author = "", std::string_view date = "");

// "src/lib/a.c": one path of the whole repository a line, a folder's with or without a "/" at its end.
// Answers the entries that lie directly in `folder`.
std::vector<TreeEntry> parse_path_list(std::string_view output, std::string_view folder,
                                       std::string_view rev);

// Id, author, date and message, parted by the unit separator (U+001F), one commit a line.
std::vector<Commit> parse_field_log(std::string_view output);

}  // namespace pelko
