/*
 * Checks the Fossil parsers against literal client output, without running a client or touching
 * the disk. Each test packs ordinary lines and near misses into one input, then compares the whole
 * result, so a line wrongly accepted shows up as clearly as one that was lost. The spacing inside
 * the strings matters, because it decides where a keyword ends and a name begins.
 */
#include "vcs/fossil/parsers.h"

#include <gmock/gmock.h>

namespace pelko::fossil {
namespace {

using namespace testing;

TEST(FossilParsers, ReadTheRarerLines) {
  // Names start after eleven columns, or one space after a longer keyword. "EXTRA" and seven
  // spaces make twelve, so one space stays in " stray.c". The bare, lower-case and CHERRYPICK
  // lines yield nothing.
  EXPECT_THAT(parse_changes("ADDED_BY_INTEGRATE a.c\nUNEXEC     run\nEDITED     a  ->  b\n"
                            "EDITED\nedited     c\nCHERRYPICK 5330de1344\nEXTRA       stray.c\n"),
              ElementsAre(Change{"a.c", State::Added}, Change{"run", State::Modified},
                          Change{"b", State::Modified}, Change{" stray.c", State::Untracked}));

  // The marker takes three columns, so the "#" in "#12" belongs to the name.
  const auto branches = parse_branches("#  hidden\n#* mine\n   #12\n\n");
  EXPECT_EQ(branches.current, "mine");
  EXPECT_THAT(branches.all, ElementsAre("hidden", "mine", "#12"));
}

TEST(FossilParsers, TellAFailedTransferFromANoisyOne) {
  struct Case {
    std::string output;
    std::string errors;
    std::optional<std::string> failure;
  };
  // Round-trips turns a warning or greeting into noise, but cannot excuse a server that did not
  // reply.
  const std::vector<Case> cases = {
      {"Push to http://host/\nRound-trips: 1\r\n", "*** time skew *** server is slow by 2 minutes\n", {}},
      {"Pull from ssh://host/a\nRound-trips: 1\r\n", "Welcome to host\n", {}},
      {"Pull from ssh://host/a\n", "Permission denied\n", "Permission denied"},
      {"Push to http://host/\nRound-trips: 1\r\n", "server did not reply\n", "server did not reply"},
  };
  for (const auto& [output, errors, failure] : cases) {
    EXPECT_EQ(find_transfer_failure(output, errors), failure) << errors;
  }
}

TEST(FossilParsers, FindWhatAMergeOrAnUpdateCannotMerge) {
  using enum Unmergeable::Reason;
  // The first path contains " - " itself, so cutting at the first dash would lose ".txt".
  const auto found = parse_unmergeable(
      "CONFLICT a - b.txt - edited locally but deleted by update\nMERGE c.bin\n"
      "***** Cannot merge binary file c.bin, original copy backed up locally\n"
      "ADD new file - overwrites an unmanaged file\nADDED  lead (overwrites an unmanaged file)\n"
      "ADDED x.txt\nUPDATE y.txt - change to unmanaged file\n***** 1 merge conflicts in z.txt\n");
  // Stops here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(found.size(), 4);
  EXPECT_EQ(found[0].path, "a - b.txt");
  EXPECT_EQ(found[0].reason, Deleted);
  EXPECT_EQ(found[1].path, "c.bin");
  EXPECT_EQ(found[1].reason, Binary);
  EXPECT_EQ(found[2].path, "new file");
  EXPECT_EQ(found[3].path, " lead");
  EXPECT_EQ(found[3].reason, Unversioned);
}

}  // namespace
}  // namespace pelko::fossil
