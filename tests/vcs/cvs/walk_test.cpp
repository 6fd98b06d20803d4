/*
 * Lays out a CVS copy by hand, with entries and files of a fixed time, and compares the states
 * that cvs_entries_walk derives from them. No CVS client or server takes part. `put` sets the
 * time, and `walk` turns each change into "path state", in the order found.
 */
#include "vcs/cvs/walk.h"

#include <filesystem>

#include "support/sandbox.h"

namespace pelko::test {
namespace {

using namespace testing;

class CvsWalk : public Sandbox {
 protected:
  static constexpr const char* kTime = "Tue Mar  5 10:20:30 2024";

  // A file that was last changed at `kTime`.
  void put(const std::string& name, const std::string& content = "text\n") const {
    write_file(at("copy/" + name), content);
    run(at("copy"), {"touch", "-d", "2024-03-05 10:20:30 UTC", name});
  }

  Texts walk() const {
    Texts found;
    for (const auto& change : cvs::cvs_entries_walk(at("copy"))) {
      found.push_back(change.path + " " + std::string(state_word(change.state)));
    }
    return found;
  }
};

TEST_F(CvsWalk, TellsEachStateFromTheEntriesAndTheirLog) {
  const std::string time = kTime;
  const std::string earlier = "Tue Mar  5 10:20:29 2024";
  // Revision 0 is an addition and a leading "-" a removal. After "Result of merge+", an equal time
  // means an untouched conflict; with another time the marks in the file decide, so "fixed" is
  // modified and "marked" still a conflict.
  put("CVS/Entries",
      "/same/1.1/" + time + "//\r\n/edited/1.1/" + earlier + "//\n/gone/1.1/" + time +
          "//\n/removed/-1.1/x//\n/merged/1.2/Result of merge//\n/untouched/1.2/Result of merge+" + time +
          "//\n/fixed/1.2/Result of merge+" + earlier + "//\n/marked/1.2/Result of merge+" + earlier +
          "//\n/odd/1.1/not a time//\n/dropped/0/x//\n/caf\xE9/1.1/" + time + "//\nnonsense\nD\n");
  // The log is applied over the entries: "A" adds sub and new, "R" takes dropped out, so that its
  // file is untracked, and removing an unknown name does nothing.
  put("CVS/Entries.Log", "A D/sub////\nA /new/0/x//\nR /dropped/0/x//\nR /unheard/0/x//\n");
  for (const char* name : {"same", "edited", "merged", "untouched", "fixed", "odd", "dropped", "caf\xE9"})
    put(name);
  put("marked", "<<<<<<< marked\n");
  put("sub/CVS/Entries", "/.cvsignore/1.1/" + time + "//\n");
  put("sub/.cvsignore", "*.tmp a*b*c\nexact");
  for (const char* name : {"x.o", ".tmp", "a-b-c", "exact", "stray/deep"}) put(std::string("sub/") + name);

  EXPECT_THAT(walk(), ElementsAre("edited modified", "gone missing", "removed deleted", "merged modified",
                                  "untouched conflict", "fixed modified", "marked conflict", "new added",
                                  "dropped untracked", "sub/stray untracked"));
}

TEST_F(CvsWalk, EndsOnEntriesThatLeadInCircles) {
  // The folder above has entries of its own, and "outside" would show up if the walk followed
  // "D/..".
  write_file(at("CVS/Entries"), "/outside/0/x//\nD/copy////\n");
  put("CVS/Entries", "D/..////\nD/.////\nD/////\nD/up////\nD/knot////\nD/sub////\nD/sub////\n/new/0/x//\n");
  put("sub/CVS/Entries", "D/back////\n/new/0/x//\n");
  // One link leads to the copy itself, one to itself and one out of sub. None may be entered, and
  // sub is walked once though it is listed twice.
  std::filesystem::create_symlink(".", at("copy/up"));
  std::filesystem::create_symlink("knot", at("copy/knot"));
  std::filesystem::create_symlink("..", at("copy/sub/back"));
  EXPECT_THAT(walk(), ElementsAre("new added", "sub/new added"));
}

}  // namespace
}  // namespace pelko::test
