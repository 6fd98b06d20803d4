#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcs/records.h"

namespace pelko::bzr {

// " M  src/main.c", "R   a.c => b.c" or "C   Text conflict in a.c": three columns, a blank, the path.
std::vector<Change> parse_change(std::string_view output);

// "P   ann 2024-01-15 A message", after the changes.
bool shows_pending_merge(std::string_view status);

// "3: Ann Lee 2024-01-15 [merge] {v1, v2} A message". Only `tags` tell their braces from a message's own.
std::vector<Commit> parse_log(std::string_view output, const Texts& tags);

// "3   ann@exa | int main;"
std::vector<BlameLine> parse_blame(std::string_view output);

// "* main" for the current branch and "  feature" for another. The one without a name is left out.
Texts parse_branches(std::string_view output);

// "v1.2                 3"
Texts parse_tags(std::string_view output);

// "\"../a,b\"": a setting's value, which is in quotes when it holds a comma.
std::string parse_value(std::string_view output);

// "  parent_location = ../trunk/", below the line "branch:". Answers the names and values.
std::vector<std::pair<std::string, std::string>> parse_branch_settings(std::string_view output);

}  // namespace pelko::bzr
