#pragma once

#include <string>
#include <string_view>

namespace pelko {

// Whether one of the list's lines, trimmed, is the pattern.
bool lists_pattern(std::string_view list, std::string_view pattern);

// The pattern for a list that belongs to one folder and is matched against the bare names in it: without a
// "/" at its end. Throws for one that could never match there.
std::string folder_list_pattern(std::string_view pattern);

// The two answers of `ignore`.
std::string ignored_from_now_on(std::string_view pattern);
std::string already_ignored(std::string_view pattern);

// Appends `line`, the user's pattern as this ignore file needs it written, and keeps every byte that is
// there. An empty file gets `first_line` before it. Answers the sentence for the user, which names the
// pattern.
std::string add_ignore(std::string_view pattern, const std::string& line, const std::string& path,
                       std::string_view first_line = "");

}  // namespace pelko
