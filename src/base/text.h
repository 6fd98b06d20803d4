#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/unicode.h"

// Cutting texts apart. The views answered point into the argument.
namespace pelko {

using Texts = std::vector<std::string>;
using Halves = std::pair<std::string_view, std::string_view>;

// A line ends at a line feed, and a carriage return before it is dropped. A last line without one counts.
std::vector<std::string_view> lines(std::string_view text);

// The lines, trimmed, without the empty ones.
Texts trimmed_lines(std::string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

// What stands before and after the first (or last) separator; none when there is no separator.
std::optional<Halves> split_first(std::string_view text, std::string_view separator);
std::optional<Halves> split_last(std::string_view text, std::string_view separator);

// These answer the whole text when there is no separator.
std::string_view before_first(std::string_view text, std::string_view separator);
std::string_view before_any(std::string_view text, std::string_view separators);  // Each one byte long.
std::string_view after_last(std::string_view text, std::string_view separator);

// What follows the prefix; none when the text does not begin with it.
std::optional<std::string_view> after_prefix(std::string_view text, std::string_view prefix);

// Removes the piece again and again, for as long as the text begins (or ends) with it.
std::string_view without_leading(std::string_view text, std::string_view piece);
std::string_view without_trailing(std::string_view text, std::string_view piece);

bool contains(std::string_view text, std::string_view piece);
std::string replace_all(std::string_view text, std::string_view piece, std::string_view replacement);

// "%41" becomes "A", and every other byte stays. The result is made valid text.
std::string percent_decode(std::string_view text);

// The whole text as a number with an optional sign; none when it is no number or does not fit.
template <class Integer>
std::optional<Integer> parse_integer(std::string_view text, int base = 10) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace pelko
