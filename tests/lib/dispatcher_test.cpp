/*
 * Starts commands by name with their arguments as JSON text and compares the answers with exact
 * texts. One test walks a table of refused arguments, one piles up commands behind a held lock,
 * and one feeds request lines to the headless program. start hands back a future, so a test can
 * leave many commands outstanding while it asks for something else.
 */
#include <fmt/format.h>

#include "lib/store_file.h"
#include "platform/folder_lock.h"
#include "support/commands.h"

namespace pelko::test {
namespace {

using namespace testing;
using Dispatch = CommandTest;

TEST_F(Dispatch, RefusesBadArgumentsBeforeTheBodyRuns) {
  // The same reason is expected for a broken byte, for a JSON array and for brackets nested a
  // million deep, so it tells only that no object was obtained.
  const std::string not_an_object =
      "command log expected a value for key path but the IPC call used a bytes payload";
  const std::string not_a_count = "invalid type: number, expected a whole number of zero or more";
  // The commit case passes new_files and still counts newFiles as missing, so keys must be spelled
  // exactly.
  const struct {
    std::string command, arguments, key, reason;
  } cases[] = {
      {"add_repo", "{}", "path", "command add_repo missing required key path"},
      {"commit", R"({"path":"","message":"","files":[],"new_files":[]})", "newFiles",
       "command commit missing required key newFiles"},
      {"tree", R"({"sub":1,"path":null})", "path", "invalid type: null, expected a string"},
      {"revert", R"({"path":"","files":"a"})", "files", "invalid type: string, expected a list of strings"},
      {"revert", R"({"path":"","files":["a\u0000b"]})", "files", "the text holds the character U+0000"},
      {"switch_branch", R"({"path":"","name":"","create":1})", "create",
       "invalid type: number, expected a boolean"},
      {"log", R"({"path":"","limit":-1})", "limit", not_a_count},
      {"log", R"({"path":"","limit":2.5})", "limit", not_a_count},
      {"log", "\xFF{", "path", not_an_object},
      {"log", "[]", "path", not_an_object},
      {"log", R"({"path":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}", "path",
       not_an_object},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(start(each.command, each.arguments).get().text,
              fmt::format("invalid args `{}` for command `{}`: {}", each.key, each.command, each.reason));
  }
  // A command that needs no key is answered even when its arguments are not JSON.
  EXPECT_EQ(start("repos", "not JSON").get().text, "[]");
  EXPECT_EQ(error_of("Repos"), "Command Repos not found");
}

TEST_F(Dispatch, OverlappingSlowCommandsHoldUpNeitherTheCallerNorTheOtherPool) {
  // The lock is on the folder of the store, which is the store path up to its last slash.
  std::optional<platform::FolderLock> stall(store_path().substr(0, store_path().rfind('/')));
  std::vector<std::future<shell::Answer>> stalled;
  for (int i = 0; i < 50; ++i) stalled.push_back(start("discover", "{}"));
  EXPECT_THAT(call("repos"), IsEmpty());

  for (int i = 0; i < 50; ++i) stalled.push_back(start("remove_repo", fmt::format(R"({{"path":"/{}"}})", i)));
  EXPECT_EQ(call("update_kind"), "page");

  // The lock has to go before the futures are read, or get would wait for commands that wait for
  // the lock.
  stall.reset();
  for (auto& answer : stalled) EXPECT_TRUE(answer.get().ok);
  EXPECT_THAT(load_store().forgotten, SizeIs(50));
}

TEST_F(Dispatch, TheHeadlessProgramAnswersEveryLine) {
  const auto answers = run("", {PELKO_HEADLESS}, R"({"id":"a","cmd":"repos"}
{"id":2,"cmd":"nothing","args":{}}
{"id":3,"cmd":7}
garbage)");
  // The order is left open because answers come as commands end. A request with a bad cmd keeps
  // its id, while a line that is not JSON gets null.
  EXPECT_THAT(lines(answers),
              UnorderedElementsAre(R"({"id":"a","ok":[]})", R"({"id":2,"error":"Command nothing not found"})",
                                   R"({"id":3,"error":"Not a request."})",
                                   R"({"id":null,"error":"Not a request."})"));
}

}  // namespace
}  // namespace pelko::test
