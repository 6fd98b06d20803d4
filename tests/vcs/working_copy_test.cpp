#include "vcs/working_copy.h"

#include "support/sandbox.h"

namespace pelko::test {
namespace {

using Detection = Sandbox;

TEST_F(Detection, TakesTheNearestMarkerAndTheTopOfACvsChain) {
  for (const char* marker : {"both/.git", "both/.svn/x", "both/hg/.hg/x", "bzr/.bzr/x", "old/_FOSSIL_",
                             "new/.fslckout", "svn/.svn/x", "a/CVS/Root", "a/.git/x", "a/b/CVS/Root",
                             "a/b/gap/c/CVS/Root", "no/CVS", "nor/CVS/Entries"}) {
    write_file(at(marker), "");
  }
  using enum VcsKind;
  const std::tuple<const char*, VcsKind, const char*> cases[] = {
      {"both", Git, "both"},
      {"both/gone/file.c", Git, "both"},
      {"both/hg/x", Mercurial, "both/hg"},
      {"bzr/", Bazaar, "bzr/"},
      {"old", Fossil, "old"},
      {"new", Fossil, "new"},
      {"svn", Svn, "svn"},
      // "a" is read as Git, so the chain of CVS folders ends below it.
      {"a/b/gap", Cvs, "a/b"},
      {"a", Git, "a"},
      {"a/b/gap/c/d", Cvs, "a/b/gap/c"},
  };
  for (const auto& [path, kind, root] : cases) {
    EXPECT_EQ(detect_working_copy(at(path)), (WorkingCopy{kind, at(root)})) << path;
  }
  for (const auto& path : {at("no"), at("nor"), std::string()}) {
    EXPECT_EQ(detect_working_copy(path), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace pelko::test
