/*
 * Feeds literal Bazaar output to parse_change and parse_log and compares what comes back: the path
 * in each wording of a conflict, and the fields of one merge entry among lines that are no
 * entries.
 */
#include "vcs/bzr/parsers.h"

#include <gmock/gmock.h>

namespace pelko::bzr {
namespace {

using namespace testing;

TEST(BazaarParsers, FindThePathInEveryKindOfConflict) {
  for (const std::string sentence : {
           "Contents conflict in a b",
           "Path conflict: a b / c",
           "Path conflict: <deleted> / a b",
           "Conflict adding file a b.  Moved existing file to a b.moved.",
           "Conflict adding files to a b.  Created directory.",
           "Conflict adding id to a b.  Unversioned existing file c.",
           "Conflict moving a b into c. Cancelled move.",
           "Conflict because a b is not versioned, but has versioned children.  Versioned directory.",
           "Conflict: can't delete a b because it is not empty.  Not deleting.",
           "Conflict: a b is not a directory, but has files in it.  Created directory.",
       }) {
    // The same path also comes as modified, and the single change expected shows that the conflict
    // takes its place.
    EXPECT_THAT(parse_change(" M  a b\nC   " + sentence), ElementsAre(Change{"a b", State::Conflict}))
        << sentence;
  }
}

TEST(BazaarParsers, ReadAMergeWithSeveralTagsAndSkipOtherLines) {
  // The braces right after "[merge]" hold the tags: "{v1, v2}" goes, while "{a}" stays in the
  // message.
  EXPECT_THAT(
      parse_log("no entry\n2: no date\n1.1.2: Ann Lee 2024-01-15 [merge] {v1, v2} Fix: {a} b\n", {"v1"}),
      ElementsAre(FieldsAre("1.1.2", "Ann Lee", "2024-01-15", "[merge] Fix: {a} b", IsEmpty())));
}

}  // namespace
}  // namespace pelko::bzr
