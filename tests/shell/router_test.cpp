/*
 * Sends calls through a router and checks which are dropped, refused, dispatched or handled by a
 * facility. `call` builds the request and returns the answer as text, `dispatch` stands in for the
 * program's own commands, and `RecordingFacilities` keeps what the dialogs were given. The router
 * is built with the real embedded grant table, so the expectations about permissions depend on
 * that table's contents.
 */
#include "shell/router.h"

#include <map>

#include <gmock/gmock.h>

#include "shell/embedded.h"

namespace pelko::shell {
namespace {

using testing::ElementsAre;

// Its dialogs close at once.
struct RecordingFacilities : Facilities {
  void show_message(const MessageBox& shown, Confirmed done) override {
    box = shown;
    // Counts as the user declining, which is why the message test below gets "Cancel".
    done(false);
  }
  void show_picker(const Picker& shown, Picked done) override {
    picker = shown;
    done(picked);
  }
  std::string title() const override { return window_title; }
  void set_title(const std::string& title) override { window_title = title; }

  MessageBox box;
  Picker picker{};
  // What the next picker answers; while it is empty, the picker counts as cancelled and the
  // command answers `null`.
  std::optional<std::string> picked;
  std::string window_title = "untouched";
};

class RouterTest : public testing::Test {
 protected:
  std::string call(const std::string& command, const std::string& arguments = "{}",
                   std::string_view key = "the-key") {
    // Stays as it is when the router drops the call, which tells silence apart from an error.
    std::string outcome = "no answer";
    // The callbacks capture locals by reference, so the answer has to come before `route` returns.
    // That holds here because `dispatch` and the dialogs finish at once.
    router.route({key, "/" + command, [&] { return arguments; },
                  [&](const Answer& answer) { outcome = (answer.ok ? "" : "error: ") + answer.text; }});
    return outcome;
  }

  // Notes every command that gets this far, then returns whether it is known; on false, the router
  // answers "not found".
  bool dispatch(Request& request) {
    dispatched.push_back(request.command);
    if (request.command == "echo") request.reply({true, request.arguments});
    return request.command == "echo";
  }

  Texts dispatched;
  RecordingFacilities facilities;
  // Declared after `facilities`, which it uses, so that it is constructed later and destroyed
  // earlier.
  Router router{"the-key", embedded::granted_commands(),
                [this](Request& request) { return dispatch(request); }, facilities};
};

TEST_F(RouterTest, ACallWithoutTheKeyIsDropped) {
  // An empty key, a prefix, a longer key and one in other letter case: just the exact text will
  // do.
  for (const char* key : {"", "the-ke", "the-key2", "THE-KEY"}) {
    EXPECT_EQ(call("echo", "{}", key), "no answer") << key;
    EXPECT_EQ(call("plugin:window|title", "{}", key), "no answer") << key;
  }
  EXPECT_THAT(dispatched, ElementsAre());
}

TEST_F(RouterTest, OwnCommandsNeedNoGrantAndFacilityCommandsDo) {
  EXPECT_EQ(call("echo", "[1,\n2]"), "[1,\n2]");
  EXPECT_EQ(call("other%FF"), "error: Command other\uFFFD not found");
  EXPECT_EQ(call("plugin%3Awindow%7Ctitle"), R"("untouched")");
  EXPECT_EQ(call("plugin:app|version"), "error: Command plugin:app|version is not available");
  // The bare "plugin:" goes through the grant check as well, although it names no facility.
  for (const std::string name : {"plugin:window|close", "plugin:app|exit", "plugin:dialog|ask", "plugin:"}) {
    EXPECT_EQ(call(name), "error: Command " + name + " not allowed by ACL");
  }
  // The unknown command is here because the dispatcher decides whether an own command exists.
  // Commands with the "plugin:" prefix do not get here, granted or not.
  EXPECT_THAT(dispatched, ElementsAre("echo", "other\uFFFD"));
}

TEST_F(RouterTest, TheGrantTableHoldsTheDefaultSetsAndSetTitle) {
  std::map<std::string_view, int> counts;
  // Counts the grants of each facility: "plugin:window|title" is cut to "plugin:window" and then
  // to "window".
  for (const auto key : embedded::granted_commands()) ++counts[after_last(before_first(key, "|"), ":")];
  EXPECT_EQ(counts, (decltype(counts){{"app", 8},
                                      {"dialog", 3},
                                      {"event", 4},
                                      {"image", 5},
                                      {"menu", 22},
                                      {"path", 9},
                                      {"resources", 1},
                                      {"tray", 16},
                                      {"webview", 4},
                                      {"window", 29}}));
}

TEST_F(RouterTest, DialogsGetTheirOptions) {
  // The escaped null character reaches the dialog as U+FFFD, so the text holds no embedded
  // terminator.
  EXPECT_EQ(call("plugin:dialog|message", R"({"message":"a\u0000b","buttons":"OkCancel"})"), R"("Cancel")");
  EXPECT_EQ(facilities.box.text, "a\uFFFDb");
  EXPECT_TRUE(facilities.box.can_cancel);

  EXPECT_EQ(call("plugin:dialog|save",
                 R"({"options":{"filters":[{"name":"Patch","extensions":["patch","diff"]}]}})"),
            "null");
  EXPECT_EQ(facilities.picker.filters.at(0).name, "Patch");
  EXPECT_THAT(facilities.picker.filters.at(0).extensions, ElementsAre("patch", "diff"));
}

TEST_F(RouterTest, APickedPathThatIsNoTextIsRefusedRatherThanChanged) {
  // A lone \xE9 is "é" in Latin-1 but incomplete in UTF-8. Replacing it would name another file,
  // so the replacement shows up in the error alone.
  facilities.picked = "/home/caf\xE9";
  EXPECT_EQ(call("plugin:dialog|open"),
            "error: Pelko cannot use /home/caf\uFFFD: the name is not valid UTF-8.");
}

TEST_F(RouterTest, BadArgumentsOfAFacilityGetAnError) {
  // Broken JSON, wrong types at three depths, a missing title, and nesting so deep that a parser
  // recursing once per bracket could exhaust its stack.
  const std::pair<std::string, std::string> cases[] = {
      {"plugin:dialog|message", "{"},
      {"plugin:dialog|message", R"({"message":7})"},
      {"plugin:dialog|open", R"({"options":[]})"},
      {"plugin:dialog|save", R"({"options":{"filters":[3]}})"},
      {"plugin:dialog|save", std::string(100000, '[')},
      {"plugin:window|set_title", "{}"}};
  for (const auto& [command, arguments] : cases) {
    EXPECT_EQ(call(command, arguments), "error: invalid args for command `" + command + "`");
  }
}

}  // namespace
}  // namespace pelko::shell
