#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcs/records.h"

namespace pelko::git {

struct StatusEntry {
  Change change;
  std::string renamed_from;  // Empty unless the file was renamed.
  bool newly_added = false;  // In the index, with a content that no commit holds.
};

// " M src/main.c\0" or "R  new.c\0old.c\0": the letters of the index and of the work tree, a blank, the path.
std::vector<StatusEntry> parse_status(std::string_view output);

// "1a2b3c4␟Ann␟2024-01-15 10:20:30 +0100␟Subject␟5d6e7f8 9a0b1c2", with U+001F between the fields.
std::vector<Commit> parse_log(std::string_view output);

// "M\0src/main.c\0" or "R100\0old.c\0new.c\0".
std::vector<Change> parse_name_status(std::string_view output);

// For each line of the file: "<hash> 1 1 3", "author Ann", further headers, then a tab and the text.
std::vector<BlameLine> parse_blame(std::string_view output);

// "040000 tree <hash>\tsrc\0".
std::vector<TreeEntry> parse_tree(std::string_view output, std::string_view folder, std::string_view rev);

// "checkout: moving from main to 1a2b3c4", newest first. Answers the branch that was left last.
std::optional<std::string> parse_branch_left(std::string_view reflog);

}  // namespace pelko::git
