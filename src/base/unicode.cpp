#include "base/unicode.h"

#include <algorithm>
#include <cstdint>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace pelko {
namespace {

struct Character {
  UChar32 code;  // Negative for an invalid sequence.
  std::size_t size;

  bool is_space() const { return code >= 0 && u_isUWhiteSpace(code); }
};

const std::uint8_t* bytes_of(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

Character first_of(std::string_view text) {
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
  std::int32_t end = 0;
  UChar32 code = 0;
  U8_NEXT(bytes_of(text), end, length, code);
  return {code, static_cast<std::size_t>(end)};
}

Character last_of(std::string_view text) {
  text.remove_prefix(text.size() - std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
  auto start = static_cast<std::int32_t>(text.size());
  UChar32 code = 0;
  U8_PREV(bytes_of(text), 0, start, code);
  return {code, text.size() - static_cast<std::size_t>(start)};
}

// The longest beginning of the text whose characters all pass the test.
template <class Test>
std::string_view take_while(std::string_view text, Test test) {
  auto rest = text;
  while (!rest.empty()) {
    const auto character = first_of(rest);
    if (!test(character)) break;
    rest.remove_prefix(character.size);
  }
  return text.substr(0, text.size() - rest.size());
}

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return U8_IS_SINGLE(byte); });
}

std::string_view valid_start(std::string_view bytes) {
  return take_while(bytes, [](Character character) { return character.code >= 0; });
}

}  // namespace

bool is_utf8(std::string_view bytes) { return is_ascii(bytes) || valid_start(bytes).size() == bytes.size(); }

std::string to_text(std::string bytes) {
  if (is_utf8(bytes)) return bytes;
  std::string text;
  for (std::string_view rest = bytes; !rest.empty();) {
    const auto valid = valid_start(rest);
    text += valid.empty() ? "\uFFFD" : valid;
    rest.remove_prefix(valid.empty() ? first_of(rest).size : valid.size());
  }
  return text;
}

std::string lower_case(std::string_view text) {
  std::string lower;
  icu::StringByteSink<std::string> sink(&lower);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, text, sink, nullptr, status);
  return lower;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  return take_while(text, [&](Character) { return count-- > 0; });
}

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

std::string_view trim_start(std::string_view text) {
  return text.substr(take_while(text, [](Character character) { return character.is_space(); }).size());
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty() && last_of(text).is_space()) text.remove_suffix(last_of(text).size);
  return text;
}

bool is_blank(std::string_view text) { return trim_start(text).empty(); }

std::string_view first_word(std::string_view text) {
  return take_while(text, [](Character character) { return !character.is_space(); });
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (text = trim_start(text); !text.empty(); text = trim_start(text.substr(found.back().size()))) {
    found.push_back(first_word(text));
  }
  return found;
}

}  // namespace pelko
