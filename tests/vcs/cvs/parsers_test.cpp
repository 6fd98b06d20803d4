/*
 * Checks that parse_deleted_while_edited answers a list, perhaps an empty one, when an update
 * failed over conflicts alone, and no list at all when the output shows another failure.
 */
#include "vcs/cvs/parsers.h"

#include <gmock/gmock.h>

namespace pelko::test {
namespace {

using namespace testing;

TEST(CvsParsers, OnlyAnUpdateThatFailedOverConflictsNamesTheFilesItLacks) {
  const std::string deleted =
      "cvs update: conflict: `src/a b.c' is modified but no longer in the repository\n";
  const std::string merged =
      "rcsmerge: warning: conflicts during merge\ncvs update: conflicts found in x.txt\n";
  EXPECT_THAT(cvs::parse_deleted_while_edited(deleted + merged), Optional(ElementsAre("src/a b.c")));
  EXPECT_THAT(cvs::parse_deleted_while_edited(merged), Optional(IsEmpty()));
  for (const auto& other : {"cvs [update aborted]: end of file from server\n",
                            "cvs update: conflict: removed `x' was modified by second party\n",
                            "cvs update: conflict: `a' is modified but no longer in the repository, or"}) {
    // Each text follows a line that would match on its own, so a single foreign line is enough to
    // void the list.
    EXPECT_EQ(cvs::parse_deleted_while_edited(deleted + other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace pelko::test
