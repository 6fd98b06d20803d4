#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcs/records.h"

namespace pelko::hg {

// "M src/main.c\0": a state letter, a blank, the path.
std::vector<Change> parse_status(std::string_view output);

// "U src/main.c" for a conflict that is open, "R src/main.c" for one that is solved. Answers the open ones.
Texts parse_unresolved(std::string_view output);

// "ann 12: int main;": the author, the revision number, the text.
std::vector<BlameLine> parse_blame(std::string_view output);

// "<id> my branch", a branch a line. Answers the id that stands before the name.
std::optional<std::string> parse_branch_tip(std::string_view output, std::string_view name);

// "syntax: glob". Whether a line added to this ignore file would be a glob, not a regular expression.
bool ends_in_glob_syntax(std::string_view ignore_list);

}  // namespace pelko::hg
