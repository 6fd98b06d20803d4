#include "vcs/svn/parsers.h"

#include <gmock/gmock.h>

namespace pelko::svn {
namespace {

using namespace testing;

TEST(SvnParsers, StatusSkipsWhatIsNotAboutAPath) {
  EXPECT_THAT(parse_status("X       vendor\n"
                           "R  +    replaced.c\n"
                           "        > moved from old.c\n"
                           "!     C gone.c\n"
                           "      >   local file missing, incoming file edit upon merge\n"
                           "\n"
                           "Performing status on external item at 'vendor':\n"
                           "--- Changelist 'later':\n"
                           "MM   K  locked.c\n"
                           "Summary of conflicts:\n"
                           "  Tree conflicts: 1\n"),
              ElementsAre(FieldsAre("replaced.c", State::Modified, false, true),
                          FieldsAre("gone.c", State::Conflict, false, false),
                          FieldsAre("locked.c", State::Modified, true, false)));
}

TEST(SvnParsers, NamesAreFoundBehindColumnsOfAnyWidth) {
  EXPECT_THAT(parse_verbose_status("                 7        2 Ann Lee      two  blanks\n"
                                   "M                7        3 ann@example.org b.c\n"
                                   "?                                        one two three and four more\n"),
              UnorderedElementsAre(Pair("two  blanks", FieldsAre("2", "Ann Lee")),
                                   Pair("b.c", FieldsAre("3", "ann@example.org"))));
  EXPECT_THAT(parse_listing("      9 ann                 May 06 07:08 ./\n"
                            "1234567 ann      O        5 May 06  2019 Jan 01 10:00 notes\n"
                            "      2  ?                  May 06 07:08 a b/\n",
                            ""),
              ElementsAre(FieldsAre("Jan 01 10:00 notes", _, false, _, "1234567", _, "May 06 2019", "ann"),
                          FieldsAre("a b", _, true, _, "2", _, "May 06 07:08", "?")));
}

TEST(SvnParsers, ALogThatIsCutShortStillGivesItsEntry) {
  EXPECT_THAT(parse_log("r2 | (no author) | 2024-05-06 07:08:09 +0000 (Mon, 06 May 2024) | 4294967295 lines"),
              ElementsAre(FieldsAre("r2", "(no author)", "2024-05-06 07:08:09 +0000", "", IsEmpty())));
}

TEST(SvnParsers, AReplacedPathIsAChangeOfThatPath) {
  EXPECT_THAT(parse_changed_paths("Changed paths:\n"
                                  "   R /trunk/A.txt (from /trunk/B.txt:3)\n"
                                  "   D /trunk/B.txt\n"
                                  "   R /trunk/notes.txt\n"
                                  "\n"
                                  "   M /trunk/in the message\n"),
              ElementsAre(FieldsAre("/trunk/A.txt", State::Modified, "/trunk/B.txt"),
                          FieldsAre("/trunk/B.txt", State::Deleted, ""),
                          FieldsAre("/trunk/notes.txt", State::Modified, "")));
}

}  // namespace
}  // namespace pelko::svn
