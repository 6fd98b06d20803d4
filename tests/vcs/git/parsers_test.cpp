/*
 * Checks the parsers for Git's status, name-status and log output on literal text. Separators are
 * written as "|" and replaced before parsing, by NUL or, for the log, by the unit separator.
 * Truncated records are mixed in, to show that they do not disturb their neighbours.
 */
#include "vcs/git/parsers.h"

#include <gmock/gmock.h>

namespace pelko::git {
namespace {

using namespace testing;

// With "|" in place of each NUL.
std::string fields(std::string_view text) { return replace_all(text, "|", {"\0", 1}); }

TEST(GitParsers, StatusLettersGiveTheState) {
  const std::vector<std::pair<const char*, Change>> cases = {
      {"MM f|", {"f", State::Modified, true}},        {" T f|", {"f", State::Modified, false}},
      {"MD f|", {"f", State::Deleted, true}},         {"AD f|", {"f", State::Added, true}},
      {"AA f|", {"f", State::Conflict, true}},        {"DD f|", {"f", State::Conflict, true}},
      {"DU f|", {"f", State::Conflict, true}},        {"UA f|", {"f", State::Conflict, true}},
      {"C  f|?? old|", {"f", State::Modified, true}}, {" R f|?? old|", {"f", State::Modified, false}},
      {"M |R  f", {"f", State::Renamed, true}},
  };
  for (const auto& [output, change] : cases) {
    EXPECT_THAT(parse_status(fields(output)), ElementsAre(Field(&StatusEntry::change, change))) << output;
  }
}

TEST(GitParsers, OnlyAScoredRenameOrCopyHasTwoPaths) {
  // RR has no score and so takes one path; R100 is dropped because its second path is missing.
  EXPECT_THAT(parse_name_status(fields("RR|merged|C075|old|copy|D|gone|R100|cut short|")),
              ElementsAre(Change{"merged", State::Renamed}, Change{"copy", State::Modified},
                          Change{"gone", State::Deleted}));
}

TEST(GitParsers, ALogLineHasAnyNumberOfParents) {
  EXPECT_THAT(
      parse_log(replace_all("a|Ann|date|Merge|b c\nshort|line|only\nb|Ann|date|Root|", "|", "\x1f")),
      ElementsAre(Field(&Commit::parents, ElementsAre("b", "c")), Field(&Commit::parents, IsEmpty())));
}

}  // namespace
}  // namespace pelko::git
