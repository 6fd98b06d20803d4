/*
 * Checks that a private folder is made below TMPDIR with rights for its owner alone, and that a
 * second call returns the same one. Where the name is already held by something unfit, a folder
 * with a longer name must come back instead.
 */
#include "platform/private_folder.h"

#include <filesystem>

#include <unistd.h>

#include "support/sandbox.h"

namespace pelko::test {
namespace {

namespace fs = std::filesystem;
using platform::private_temporary_folder;
using PrivateFolder = Sandbox;

TEST_F(PrivateFolder, IsClosedToOthersAndUsedAgain) {
  // Neither folder of this path has been made yet, so missing parents have to be created as well.
  set_variable("TMPDIR", at("not/yet"));
  EXPECT_EQ(private_temporary_folder("ours"), at("not/yet/ours"));
  EXPECT_EQ(fs::status(at("not/yet/ours")).permissions(), fs::perms::owner_all);
  EXPECT_EQ(private_temporary_folder("ours"), at("not/yet/ours"));
}

TEST_F(PrivateFolder, AvoidsWhatAnotherUserCouldHavePrepared) {
  Texts taken = {"link", "file", "readable"};
  // The target is a proper private folder, so being a link is the only ground for passing it over.
  // The file below likewise gets the full owner rights, so that only its type counts against it.
  fs::create_symlink(private_temporary_folder("elsewhere"), at("tmp/link"));
  write_file(at("tmp/file"), "");
  fs::permissions(at("tmp/file"), fs::perms::owner_all);
  fs::permissions(private_temporary_folder("readable"), fs::perms::group_read, fs::perm_options::add);
  // Only root can give a folder away, and only root could enter it afterwards.
  if (::chown(private_temporary_folder("theirs").c_str(), ::geteuid() + 1, ::getegid()) == 0)
    taken.emplace_back("theirs");

  for (const auto& name : taken) {
    const auto folder = private_temporary_folder(name);
    EXPECT_THAT(folder, testing::StartsWith(at("tmp/" + name + "-")));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace pelko::test
