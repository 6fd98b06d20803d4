/*
 * Writes CVS logs as text and follows them through parse_log, which reads the revisions of each
 * file, and group_commits, which joins them into commits, newest first and up to a limit. A second
 * test sorts symbolic names into branches and tags. No client is run.
 */
#include "vcs/cvs/log_parsers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pelko::test {
namespace {

using namespace testing;

// As an old server prints it: without commit ids, and with "/" in the date.
std::string file_log(std::string_view file, std::string_view time, std::string_view message) {
  return fmt::format(
      "\nRCS file: /r/{0},v\nWorking file: {0}\ndescription:\n{3}\nrevision 1.2\n"
      "date: 2024/01/15 {1};  author: ann;  state: Exp;\nbranches:  1.2.2;\n{2}\n{4}\n",
      file, time, message, std::string(28, '-'), std::string(77, '='));
}

TEST(CvsLog, PiecesCommitsTogether) {
  const auto two = file_log("a", "10:21:05", "Fix") + file_log("b", "10:29:59", "Fix");
  // A message that imitates the separators and headings of a log must not be split into further
  // files or revisions.
  const auto like_output = "Title\n" + std::string(77, '=') + "\nWorking file: x\n" + std::string(28, '-') +
                           "\nrevision 9.9\nmore";
  // a and b are 8:54 apart and join, while c, one second after b, does not. With a limit of 1 both
  // files still count, though another commit lies between them, and a log cut off before the date
  // yields nothing.
  const std::vector<std::tuple<std::string, std::size_t, Texts>> cases = {
      {two + file_log("c", "10:30:00", "Fix"),
       9,
       {"c 1.2|2024-01-15 10:30:00|Fix", "b 1.2|2024-01-15 10:29:59|Fix (2 files)"}},
      {two + file_log("c", "10:25:00", "Other"), 1, {"b 1.2|2024-01-15 10:29:59|Fix (2 files)"}},
      {file_log("a", "10:00:00", like_output), 9, {"a 1.2|2024-01-15 10:00:00|Title"}},
      {two.substr(0, two.find("date:")), 9, {}},
  };
  for (const auto& [log, limit, expected] : cases) {
    Texts found;
    for (const auto& commit : cvs::group_commits(cvs::parse_log(log), limit)) {
      found.push_back(fmt::format("{}|{}|{}", commit.id, commit.date, commit.message));
    }
    EXPECT_EQ(found, expected) << log;
  }
}

TEST(CvsLog, TellsBranchesFromTags) {
  const auto names = cvs::parse_symbolic_names(
      "locks: strict\n\tann: 1.1\nsymbolic names:\n\tside: 1.2.0.4\n\tv1: 1.2.2.1\n\tno colon\n\tvendor: "
      "1.1.1\n"
      "keyword substitution: kv\n\tother: 1.1\nsymbolic names:\n\tv1: 1.4\n");
  EXPECT_THAT(names.branches, ElementsAre("side", "vendor"));
  EXPECT_THAT(names.tags, ElementsAre("v1"));
}

}  // namespace
}  // namespace pelko::test
