/*
 * Checks how the list of projects is kept: how entries are added, named apart, forgotten, folded
 * together and found by a walk over the disk. Bare marker files such as .git or CVS/Root pass for
 * working copies, as the markers alone tell the kind of a folder. Some tests go through add_repo,
 * others write entries straight into the store, and both then compare what the commands answer
 * with what is on disk or in the store.
 */
#include <filesystem>

#include "lib/discovery.h"
#include "lib/store_file.h"
#include "support/commands.h"
#include "vcs/working_copy.h"

namespace pelko::test {
namespace {

using namespace testing;
using Projects = CommandTest;

void store_repos(const std::vector<Repo>& repos) {
  // Replaces the whole list and skips the checks of add_repo, so entries can be stale, doubled or
  // of the wrong kind.
  change_store([&](Store& store) {
    store.repos = repos;
    return Save::Yes;
  });
}

TEST_F(Projects, AreAddedOnceNamedApartAndForgotten) {
  const Json work = {{"path", home("Work/app")}};
  write_file(home("Work/app/.git"), "");
  write_file(home("Old/app/.hg/x"), "");
  EXPECT_EQ(start("add_repo", work.dump()).get().text,
            R"({"path":")" + home("Work/app") + R"(","kind":"git","name":"app","account":null})");
  // A file inside a known copy leads to its top, so this adds nothing. The next call adds a second
  // "app", and both names then get their parent folder in front until one of them is removed.
  call("add_repo", {{"path", home("Work/app/src/a.c")}});
  call("add_repo", {{"path", home("Old/app")}});
  EXPECT_THAT(column(call("discover"), "name"), ElementsAre("Work/app", "Old/app"));

  // Removing twice must leave a single note in forgotten. That note keeps discover from listing
  // the folder again, though it is still on disk.
  call("remove_repo", work);
  call("remove_repo", work);
  EXPECT_THAT(load_store().forgotten, ElementsAre(home("Work/app")));
  EXPECT_THAT(column(call("discover"), "name"), ElementsAre("app"));
  call("add_repo", work);
  EXPECT_THAT(load_store().forgotten, IsEmpty());

  EXPECT_EQ(error_of("add_repo", {{"path", home()}}),
            "This folder is not a working copy of Git, SVN, Mercurial, CVS, Bazaar or Fossil.");
}

TEST_F(Projects, OneNamedByAnotherSpellingIsListedOnceByItsFullPath) {
  write_file(at("app/.git"), "");
  write_file(at("app/src/a.c"), "");
  // A process of its own is started in app/src, so that "." has a folder to be resolved against.
  run(at("app/src"), {PELKO_HEADLESS}, R"({"id":1,"cmd":"add_repo","args":{"path":"."}})");
  for (const auto& spelling : {at("app/src/.."), at("app//src/"), at("app/./src/../../app/")})
    EXPECT_EQ(call("add_repo", {{"path", spelling}})["name"], "app") << spelling;
  EXPECT_THAT(column(call("repos"), "path"), ElementsAre(at("app")));
  // As text the path runs through app, but it ends in the folder above, which has no marker.
  EXPECT_EQ(error_of("add_repo", {{"path", at("app/src/../..")}}),
            "This folder is not a working copy of Git, SVN, Mercurial, CVS, Bazaar or Fossil.");
}

TEST_F(Projects, ACvsWorkingCopyIsListedOnceAtItsTop) {
  for (const char* folder : {"m", "m/sub", "m/gap/inner", "mm"}) write_file(at(folder) + "/CVS/Root", "");
  store_repos({{at("m/sub"), VcsKind::Cvs, "By hand", "acct|u@h"},
               {at("m"), VcsKind::Cvs, "m"},
               {at("m/gap/inner"), VcsKind::Cvs, "inner"},
               {at("m/git"), VcsKind::Git, "git"},
               {at("mm"), VcsKind::Cvs, "mm"}});
  const auto listed = call("repos");
  EXPECT_THAT(column(listed, "path"), ElementsAre(at("m"), at("m/git"), at("mm")));
  // The entry of m/sub is folded into m, and its name and login move up with it, as m had no login
  // and only its folder's name.
  EXPECT_EQ(listed[0]["name"], "By hand");
  EXPECT_EQ(listed[0]["account"], "acct|u@h");
  EXPECT_THAT(load_store().repos, SizeIs(3));
}

TEST_F(Projects, ACvsEntryIsListedAsTheKindThatItsFolderIsReadAs) {
  // "both" is a CVS checkout that is a Git copy too; "lone/inner" was a CVS copy in a Git copy.
  for (const char* marker :
       {"both/.git", "both/CVS/Root", "both/sub/CVS/Root", "lone/.git", "lone/inner/x"}) {
    write_file(at(marker), "");
  }
  // The folder "both" is read as Git, which makes its two entries twins. both/sub is not folded
  // into it, being of another kind, and lone/inner keeps its stored kind although its own marker
  // is gone.
  store_repos({{at("both"), VcsKind::Git, "both"},
               {at("both/sub"), VcsKind::Cvs, "sub", "acct|u@h"},
               {at("both"), VcsKind::Cvs, "both", "acct|v@h"},
               {at("lone/inner"), VcsKind::Cvs, "inner"}});
  const auto listed = call("repos");
  EXPECT_THAT(column(listed, "path"), ElementsAre(at("both"), at("both/sub"), at("lone/inner")));
  EXPECT_THAT(column(listed, "kind"), ElementsAre("git", "cvs", "cvs"));
  // The login of the entry that was dropped as a twin stays.
  EXPECT_EQ(listed[0]["account"], "acct|v@h");
  EXPECT_EQ(listed[1]["account"], "acct|u@h");
  // Every command reads them so.
  EXPECT_EQ(detect_working_copy(at("both/sub/a.c")), (WorkingCopy{VcsKind::Cvs, at("both/sub")}));
  EXPECT_EQ(detect_working_copy(at("both")), (WorkingCopy{VcsKind::Git, at("both")}));
}

TEST_F(Projects, DiscoveryKeepsToItsRules) {
  // A copy seven folders below the root is found, one eight below is not. "Node_Modules" is walked
  // while "node_modules" is skipped, and a folder named CVS without a Root in it is a folder like
  // others.
  for (const char* marker : {"a/x-y/.svn/x", "a/x/y/CVS/Root", "a/x/y/z/CVS/Root", "Node_Modules/.fslckout",
                             "1/2/3/4/5/6/7/.git", "not/CVS/b/.bzr/x", "listed/.git",
                             // None of these is found.
                             "listed/inner/.git", "1/2/3/4/5/6/seven/8/.git", "node_modules/p/.git",
                             ".config/p/.git", "\xE4/.git", "../elsewhere/.git"}) {
    write_file(home(marker), "");
  }
  std::filesystem::create_directory_symlink(at("elsewhere"), home("link"));
  store_repos({{home("gone"), VcsKind::Git, "gone"}, {home("listed"), VcsKind::Git, "listed"}});

  const auto found = call("discover");
  // The stored project leads, the found ones follow by path, compared folder by folder: a/x/y
  // comes before a/x-y, although as plain text "-" sorts before "/". The entry for "gone" is
  // dropped, as it has no folder.
  EXPECT_THAT(column(found, "name"), ElementsAre("listed", "7", "Node_Modules", "y", "x-y", "b"));
  EXPECT_THAT(column(found, "kind"), ElementsAre("git", "git", "fossil", "cvs", "svn", "bzr"));
  EXPECT_EQ(call("repos"), found);

  // The last root is walked first.
  EXPECT_THAT(discover_job({home(), at("elsewhere")}, {.count = 1}),
              ElementsAre(WorkingCopy{VcsKind::Git, at("elsewhere")}));
  // A walk that has run out of time answers with what it has, here nothing, and does not fail.
  EXPECT_THAT(discover_job({home()}, {.time = std::chrono::seconds(0)}), IsEmpty());
}

}  // namespace
}  // namespace pelko::test
