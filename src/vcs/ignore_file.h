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

// Appends the pattern to an ignore file and keeps every byte that is there. An empty file gets `first_line`
// before it. Answers the sentence for the user.
std::string add_ignore(const std::string& pattern, const std::string& path, std::string_view first_line = "");

}  // namespace pelko
