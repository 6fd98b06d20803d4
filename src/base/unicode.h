#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and white space is what Unicode calls so. The views answered point into the argument.
namespace pelko {

bool is_utf8(std::string_view bytes);

// The bytes as text: each invalid sequence becomes U+FFFD.
std::string to_text(std::string bytes);

// By the full Unicode rules, whatever the user's language.
std::string lower_case(std::string_view text);

std::string_view first_characters(std::string_view text, std::size_t count);

std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
bool is_blank(std::string_view text);

// The text up to its first white space: all of it when there is none, and empty when it begins with some.
std::string_view first_word(std::string_view text);

// The pieces between runs of white space.
std::vector<std::string_view> words(std::string_view text);

}  // namespace pelko
