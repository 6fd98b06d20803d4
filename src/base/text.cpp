#include "base/text.h"

#include <fmt/format.h>

namespace pelko {
namespace {

std::optional<Halves> cut(std::string_view text, std::size_t position, std::size_t gap) {
  if (position == std::string_view::npos) return std::nullopt;
  return Halves{text.substr(0, position), text.substr(position + gap)};
}

// "%41..." gives 0x41.
std::optional<unsigned char> escaped_byte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%' || text[1] == '+') return std::nullopt;
  return parse_integer<unsigned char>(text.substr(1, 2), 16);
}

}  // namespace

std::vector<std::string_view> lines(std::string_view text) {
  auto found = split(text, "\n");
  const auto unended = found.back();
  found.pop_back();
  for (auto& line : found) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  if (!unended.empty()) found.push_back(unended);
  return found;
}

Texts trimmed_lines(std::string_view text) {
  Texts found;
  for (const auto line : lines(text)) {
    if (!is_blank(line)) found.emplace_back(trim(line));
  }
  return found;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (const auto halves = split_first(text, separator)) {
    pieces.push_back(halves->first);
    text = halves->second;
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<Halves> split_first(std::string_view text, std::string_view separator) {
  return cut(text, text.find(separator), separator.size());
}

std::optional<Halves> split_last(std::string_view text, std::string_view separator) {
  return cut(text, text.rfind(separator), separator.size());
}

std::string_view before_first(std::string_view text, std::string_view separator) {
  return text.substr(0, text.find(separator));
}

std::string_view before_any(std::string_view text, std::string_view separators) {
  return text.substr(0, text.find_first_of(separators));
}

std::string_view after_last(std::string_view text, std::string_view separator) {
  const auto halves = split_last(text, separator);
  return halves ? halves->second : text;
}

std::optional<std::string_view> after_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

std::string_view without_leading(std::string_view text, std::string_view piece) {
  while (text.starts_with(piece)) text.remove_prefix(piece.size());
  return text;
}

std::string_view without_trailing(std::string_view text, std::string_view piece) {
  while (text.ends_with(piece)) text.remove_suffix(piece.size());
  return text;
}

bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string replace_all(std::string_view text, std::string_view piece, std::string_view replacement) {
  return fmt::to_string(fmt::join(split(text, piece), replacement));
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const auto byte = escaped_byte(text);
    bytes += byte ? static_cast<char>(*byte) : text.front();
    text.remove_prefix(byte ? 3 : 1);
  }
  return to_text(std::move(bytes));
}

}  // namespace pelko
