/*
 * Tests the saved store on two levels. The format tests turn text into a store and back without a
 * file, while the others run commands against a real file, in this process or in headless ones.
 * The failure tests provoke each error with means of the system, such as a looping link, a size
 * limit or a full disk, and then check the reported text or that the old content is still there.
 */
#include <csignal>
#include <filesystem>

#include <fmt/format.h>

#include "lib/store_file.h"
#include "lib/store_format.h"
#include "platform/files.h"
#include "support/commands.h"

namespace pelko::test {
namespace {

using namespace testing;
using platform::read_file;
using StoreFile = CommandTest;

constexpr const char* kWritten = R"({
  "repos": [
    {
      "path": "/wörk/\"a\"\\\t\u001f",
      "kind": "bzr",
      "name": "app",
      "account": null
    }
  ],
  "accounts": [
    {
      "host": "h",
      "user": "u",
      "label": "l"
    }
  ],
  "forgotten": []
})";

TEST(StoreFormat, ReadsEveryAcceptedFormAndWritesOne) {
  for (const char* text : {
           kWritten,
           R"({"x":[1],"accounts":[{"label":"l","user":"u","host":"h"}],
               "repos":[{"name":"app","kind":"brz","path":"/w\u00f6rk\/\"a\"\\\t\u001F","y":2}]} )",
           R"([[["/wörk/\"a\"\\\t\u001f","bzr","app"]],[["h","u","l"]]])",
       }) {
    EXPECT_EQ(format_store(parse_store(text).value()), kWritten) << text;
  }
  // A text of nothing but white space counts as an empty store and not as damage.
  EXPECT_EQ(format_store(parse_store(" \n").value()),
            "{\n  \"repos\": [],\n  \"accounts\": [],\n  \"forgotten\": []\n}");
}

TEST(StoreFormat, RefusesWhatBreaksARule) {
  using namespace std::string_literals;
  // The s suffix keeps the x behind the zero byte. As a plain literal that text would end at the
  // brace and be a valid store, since forgotten may be left out.
  for (const auto& text : {
           R"({"repos":[]})"s,
           R"({"repos":[],"accounts":[],"forgotten":null})"s,
           R"({"repos":[],"accounts":[],"repos":[]})"s,
           R"({"repos":[],"accounts":[]} x)"s,
           "{\"repos\":[],\"accounts\":[]}\0x"s,
           R"({"repos":[["/a","Git","a"]],"accounts":[]})"s,
           R"({"repos":[["/a","git","a",7]],"accounts":[]})"s,
           R"({"repos":[],"accounts":[["h","u","l","x"]]})"s,
           "{\"repos\":[],\"accounts\":[],\"forgotten\":[\"\xE4\"]}"s,
           std::string(1'000'000, '['),
       }) {
    // Only the first 80 characters are shown, or a failure would print a million brackets.
    EXPECT_FALSE(parse_store(text)) << text.substr(0, 80);
  }
}

TEST_F(StoreFile, AnInvalidOneIsKeptBeforeItIsReplaced) {
  EXPECT_EQ(store_path(), home(".local/share/example.quarn.pelko/pelko.json"));
  for (const char* damaged : {"first {", "second {"}) {
    write_file(store_path(), damaged);
    EXPECT_THAT(call("repos"), IsEmpty());
    // Reading alone leaves the damaged file where it is; it is set aside by the first save.
    EXPECT_EQ(read_file(store_path()), damaged);
    call("remove_repo", {{"path", "/a"}});
    EXPECT_THAT(load_store().forgotten, ElementsAre("/a"));
  }
  // The number counts up, so the second damaged file does not overwrite the copy of the first.
  EXPECT_EQ(read_file(store_path() + ".invalid-1"), "first {");
  EXPECT_EQ(read_file(store_path() + ".invalid-2"), "second {");
}

TEST_F(StoreFile, OneThatCannotBeReadOrPlacedMakesSavesFail) {
  const Json path = {{"path", "/a"}};
  // A link to itself cannot be resolved, so opening the file fails although something is there.
  // Reading then gives an empty list, but a save must report the error.
  std::filesystem::create_symlink(store_path(), store_path());
  EXPECT_THAT(call("repos"), IsEmpty());
  EXPECT_EQ(error_of("remove_repo", path), "Too many levels of symbolic links");

  // /dev/null is no folder, so none can be created below it.
  set_variable("XDG_DATA_HOME", "/dev/null/data");
  EXPECT_THAT(call("repos"), IsEmpty());
  EXPECT_EQ(error_of("remove_repo", path), "Not a directory");
}

TEST_F(StoreFile, ASaveThatFailsOrIsKilledMidwayLeavesTheOldOne) {
  call("remove_repo", {{"path", "/a"}});
  const auto before = read_file(store_path());
  // The path of 9999 characters makes the new store larger than the limit of 4 blocks, which is
  // 2048 or 4096 bytes depending on the shell.
  const auto request =
      Json({{"id", 1}, {"cmd", "remove_repo"}, {"args", {{"path", std::string(9999, 'x')}}}});
  write_file(at("request"), request.dump());
  // Past the limit a write kills the process, or, with that signal ignored, fails as on a full disk.
  const auto limited = fmt::format("ulimit -c 0; ulimit -f 4; {} <request; echo $?", PELKO_HEADLESS);
  // The shell reports death by a signal as 128 plus its number. The code is the whole output, so
  // no answer was printed before the end.
  EXPECT_EQ(run(at(""), {"sh", "-c", limited}), fmt::format("{}\n", 128 + SIGXFSZ));
  EXPECT_EQ(read_file(store_path()), before);
  EXPECT_THAT(run(at(""), {"sh", "-c", "trap '' XFSZ; " + limited}),
              HasSubstr(R"("error":"File too large")"));
  EXPECT_EQ(read_file(store_path()), before);
}

// A small disk of its own, in a mount namespace of the test's own, first full and then read-only.
TEST_F(StoreFile, OnAFullOrReadOnlyDiskASaveFailsAndTheWorkStays) {
  // This makes the folder to mount on; the file itself is hidden once the small disk covers it,
  // and the script writes its own.
  write_file(at("disk/copy/notes.txt"), "precious\n");
  const auto request = [&](const std::string& command, const std::string& path) {
    return Json({{"id", 1},
                 {"cmd", command},
                 {"args",
                  {{"path", path},
                   {"message", "Edit"},
                   {"files", Texts{"notes.txt"}},
                   {"newFiles", Texts()}}}})
        .dump();
  };
  write_file(at("first"), request("add_repo", at("disk/copy")));
  write_file(at("second"), request("remove_repo", at("elsewhere")));
  write_file(at("commit"), request("commit", at("disk/copy")));
  // With set -e a failing cmp ends the script, so the later lines appear only if the store was
  // unchanged. Filling the disk is meant to fail, hence the "|| true" after head.
  const auto script = fmt::format(R"(set -e
    mount -t tmpfs -o size=512k tmpfs disk
    mkdir -p disk/copy disk/data && echo precious >disk/copy/notes.txt
    git -C disk/copy init -q && git -C disk/copy -c user.name=Ann -c user.email=ann@example.org commit -q --allow-empty -m First
    export XDG_DATA_HOME=$PWD/disk/data
    {0} <first >/dev/null && cp disk/data/example.quarn.pelko/pelko.json before
    echo changed >>disk/copy/notes.txt
    head -c 1M /dev/zero >disk/filler 2>/dev/null || true
    {0} <second && {0} <commit
    cmp before disk/data/example.quarn.pelko/pelko.json
    rm disk/filler && mount -o remount,ro disk
    {0} <second
    cmp before disk/data/example.quarn.pelko/pelko.json && cat disk/copy/notes.txt)",
                                  PELKO_HEADLESS);
  // Mapped to root in a user namespace, the script may mount without real root rights, and its
  // mounts vanish with the namespace.
  const auto output = run(at(""), {"unshare", "--mount", "--map-root-user", "sh", "-c", script});
  // The lines are the failed remove_repo and commit on the full disk, the failed remove_repo on
  // the read-only one, and the two lines of the notes.
  EXPECT_THAT(trimmed_lines(output),
              ElementsAre(HasSubstr(R"("error":"No space left on device")"),
                          AllOf(HasSubstr(R"("error":)"), HasSubstr("No space left on device")),
                          HasSubstr(R"("error":"Read-only file system")"), "precious", "changed"));
}

TEST_F(StoreFile, OverlappingChangesFromTwoProcessesLoseNothing) {
  std::array<std::string, 2> requests;
  // Even numbers go to one process and odd ones to the other, 100 each. If one wrote back a store
  // it had read before the other's save, fewer than 200 would remain.
  for (std::size_t i = 0; i < 200; ++i) {
    const auto root = at(std::to_string(i));
    write_file(root + "/.git", "");
    requests.at(i % 2) += Json({{"id", i}, {"cmd", "add_repo"}, {"args", {{"path", root}}}}).dump() + "\n";
  }
  auto other = std::async(std::launch::async, [&] { return run("", {PELKO_HEADLESS}, requests[0]); });
  const auto own = run("", {PELKO_HEADLESS}, requests[1]);
  EXPECT_THAT(trimmed_lines(own + other.get()), AllOf(SizeIs(200), Each(HasSubstr(R"(,"ok":{"path":)"))));
  EXPECT_THAT(load_store().repos, SizeIs(200));
}

}  // namespace
}  // namespace pelko::test
