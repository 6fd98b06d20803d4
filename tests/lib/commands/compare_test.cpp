/*
 * Checks how the compare tool is found and what it is given. The search test lays out files under
 * folders named by environment variables and removes them one by one. The other tests work on a
 * real Git copy, where a recorder in the tool's place hands back the arguments it was started
 * with, and a script replaces it to show when the process ends.
 */
#include <filesystem>

#include "platform/files.h"
#include "support/real/git.h"
#include "support/recorder.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;
using CompareTool = CommandTest;

TEST_F(CompareTool, IsSoughtPlaceByPlace) {
  set_variable("PATH", at("one") + "::" + at("two"));
  set_variable("USERPROFILE", at("profile"));
  set_variable("LOCALAPPDATA", at("local"));
  set_variable("ProgramFiles", at("programs"));
  set_variable("ProgramFiles(x86)", at("x86"));
  // None of these may be chosen: a folder with the tool's name, names with the wrong ending,
  // another program, and a name with an invalid byte.
  for (const char* decoy :
       {"one/tandrelview.exe/a folder", "profile/Applications/tandrelview",
        "profile/Applications/tandrelview.AppImage.zip", "profile/Applications/z.AppImage",
        "profile/Applications/tandrelview\xff.AppImage"})
    write_file(at(decoy), "");
  // The order is the expected preference. The .exe name is sought along the whole PATH before the
  // plain one, so two/ beats one/ here, and 2.1 comes before 10.0, so the larger version number
  // does not win.
  const Texts places = {"two/tandrelview.exe",
                        "one/tandrelview",
                        "profile/Applications/tandrelview.appimage",
                        "profile/Applications/Tandrelview-2.1.AppImage",
                        "profile/Applications/Tandrelview-10.0.AppImage",
                        "home/Applications/Tandrelview-3.AppImage",
                        "local/Tandrelview/Tandrelview.exe",
                        "local/Programs/Tandrelview/Tandrelview.exe",
                        "programs/Tandrelview/Tandrelview.exe",
                        "x86/Programs/Tandrelview/Tandrelview.exe"};
  for (const auto& place : places) write_file(at(place), "");

  // Removing each find forces the next call on to the next place, which also shows that an earlier
  // answer is not reused.
  for (const auto& place : places) {
    EXPECT_EQ(call("compare_tool"), at(place));
    platform::remove_file(at(place));
  }
  EXPECT_EQ(call("compare_tool"), nullptr);
  // The path and the file are both bad, yet the missing tool is what gets reported, so it is
  // checked first.
  EXPECT_EQ(error_of("open_compare", {{"path", "/no/working copy"}, {"file", ".."}}),
            "Tandrelview is not installed on this computer.");
}

class Comparing : public WorkingCopyTest {
 protected:
  Comparing() : WorkingCopyTest(&real_git) {}

  Texts compare(const std::string& file) {
    EXPECT_EQ(call("open_compare", {{"path", in_copy("src")}, {"file", file}}), nullptr);
    return tool.next_arguments();
  }

  // The copy, or the empty stand-in, in a folder of this call's own.
  auto is_copy(const std::string& name, const std::string& bytes) const {
    // The file is read when the matcher runs, so the copy must still exist after the command has
    // answered.
    return AllOf(StartsWith(at("tmp/pelko-compare/")), ContainsRegex("compare/[0-9]{13}/" + name + "$"),
                 ResultOf(&platform::read_file, bytes));
  }

  const Recorder tool{at("bin/tandrelview")};
};

TEST_F(Comparing, TheToolGetsTheCommittedBytesAndTheWorkingFile) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // six bytes.
  const std::string committed("caf\xe9\r\n\0\xff", 8);
  write("süb dir/in.txt", committed);
  real->commit(root, "Not UTF-8");
  write("süb dir/in.txt", "edited");
  EXPECT_THAT(compare("süb dir/in.txt"),
              ElementsAre(is_copy("in.txt", committed), in_copy("süb dir/in.txt"), "--label",
                          "süb dir/in.txt (last commit)", "--label", "süb dir/in.txt (working copy)"));
  EXPECT_EQ(std::filesystem::status(at("tmp/pelko-compare")).permissions(),
            std::filesystem::perms::owner_all);

  write("new.txt", "new");
  EXPECT_THAT(compare("new.txt"), ElementsAre(is_copy("new.txt", ""), in_copy("new.txt"), _, _, _, _));

  real->remove(root, "notes.txt");
  EXPECT_THAT(compare("notes.txt"), ElementsAre(is_copy("notes.txt", first_files().at("notes.txt")),
                                                is_copy("notes.txt.deleted", ""), "--label",
                                                "notes.txt (last commit)", "--label", "notes.txt (deleted)"));
}

TEST_F(Comparing, RefusesWhatLiesOutsideAndReportsAToolThatDoesNotStart) {
  std::filesystem::create_symlink(home(), in_copy("link"));
  for (const char* file : {"src/../notes.txt", "notes..txt", "/etc/passwd", "link/secret"})
    EXPECT_EQ(error_on_copy("open_compare", {{"file", file}}), "Outside the working copy.") << file;
  // The refusals must come before anything is copied out.
  EXPECT_FALSE(platform::exists(at("tmp/pelko-compare")));

  // Without the execute right the tool is still found but cannot be started, which gives a
  // different error from a missing one.
  std::filesystem::permissions(tool.path(), std::filesystem::perms::owner_read);
  EXPECT_EQ(error_on_copy("open_compare", {{"file", "notes.txt"}}),
            "Tandrelview did not start: Permission denied");
}

TEST_F(Comparing, TheToolIsNotWaitedForAndLeavesNoZombie) {
  // The note is renamed into place once written, so the test cannot read half a line. The script
  // then runs until the test deletes the file, so a command that waited for it would never return.
  stand_in("tandrelview", R"(echo /proc/$$ >"$HOME/note"; mv "$HOME/note" "$HOME/process"
                             while [ -e "$HOME/process" ]; do sleep 0.01; done)");
  on_copy("open_compare", {{"file", "notes.txt"}});
  wait_until([&] { return platform::exists(home("process")); });
  const std::string process(trim(platform::read_file(home("process"))));
  EXPECT_TRUE(platform::exists(process));
  platform::remove_file(home("process"));
  // A finished process keeps its /proc entry until its parent collects it, so the entry's
  // disappearance proves that no zombie is left.
  wait_until([&] { return !platform::exists(process); });
}

}  // namespace
}  // namespace pelko::test
