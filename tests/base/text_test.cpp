#include "base/text.h"

#include <gmock/gmock.h>

#include "base/paths.h"

namespace pelko {
namespace {

using namespace testing;

TEST(Text, LinesEndAtLineFeedsAlone) {
  EXPECT_THAT(lines(""), IsEmpty());
  EXPECT_THAT(lines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b\rc"));
  EXPECT_THAT(lines("a\nlast\r"), ElementsAre("a", "last\r"));
}

TEST(Text, WhiteSpaceAndCaseFollowUnicode) {
  EXPECT_EQ(trim("\u00A0\u2003 à \t\u3000\n"), "à");
  // The last byte of "à" is that of a no-break space, and a lone one is no character at all.
  EXPECT_EQ(trim("\xA0à\x85"), "\xA0à\x85");
  EXPECT_THAT(words(" a\u00A0ü  c\n"), ElementsAre("a", "ü", "c"));
  EXPECT_EQ(lower_case("ÄİΟΔΟΣ"), "äi̇οδος");
  EXPECT_EQ(first_characters("äöü", 2), "äö");
}

TEST(Text, EachInvalidSequenceBecomesOneReplacement) {
  const std::pair<std::string, std::string> cases[] = {
      {"ü\xE4x", "ü\uFFFDx"},
      {"\xF0\x9F\x98", "\uFFFD"},              // Cut short.
      {"\xC0\xAF", "\uFFFD\uFFFD"},            // Too long a form of "/".
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // A surrogate.
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_FALSE(is_utf8(bytes));
    EXPECT_EQ(to_text(bytes), text);
  }
  EXPECT_EQ(percent_decode("a%40%c3%A4+%4%+1%zz%FF%"), "a@ä+%4%+1%zz\uFFFD%");
}

TEST(Paths, AreTakenApartWithoutBeingNormalised) {
  const struct {
    const char* path;
    std::optional<std::string_view> parent;
    std::optional<std::string_view> name;
  } cases[] = {
      {"/a//b/c", "/a//b", "c"}, {"/a/b/./", "/a", "b"}, {"/a", "/", "a"}, {"a", "", "a"},
      {"/a/..", "/a", {}},       {"/a/b.", "/a", "b."},  {"/", {}, {}},    {"", {}, {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(parent_path(each.path), each.parent) << each.path;
    EXPECT_EQ(last_name(each.path), each.name) << each.path;
  }
  EXPECT_TRUE(is_within("/a/b", "/a/"));
  EXPECT_FALSE(is_within("/ab", "/a"));
  EXPECT_FALSE(is_within("/a", "/a/b"));
}

}  // namespace
}  // namespace pelko
