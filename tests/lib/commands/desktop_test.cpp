#include <fmt/format.h>

#include "config/app.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/commands.h"
#include "support/recorder.h"

namespace pelko::test {
namespace {

using namespace testing;
using Desktop = CommandTest;

constexpr const char* kAwkward = "-it's \"a\" $HOME `id` $(id) %f 100% %41 \\n\\ * & ü\nnext\n";

// As the file managers write it.
std::string file_address(const std::string& path) {
  // The path travels as an argument, so nothing in it needs quoting for Python. print ends the
  // address with a line break, as in a list of selected files, while a line break inside the path
  // is percent-encoded.
  return run("", {"python3", "-c", "import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())", path});
}

TEST_F(Desktop, StartPathIsWhatFollowsTheFirstOpenAndIsAnsweredOnce) {
  // The argument right after the first "--open" is taken as it stands, even if it is another
  // "--open". The lone byte E9 is not valid UTF-8, so it is answered as U+FFFD.
  const std::vector<std::pair<Texts, Json>> cases = {
      {{"pelko", "--open", " no/such ü/"}, " no/such ü/"},
      {{"pelko", "other", "--open", "first", "--open", "second"}, "first"},
      {{"pelko", "--open", "--open", "second"}, "--open"},
      {{"pelko", "--open", "caf\xe9"}, "caf\uFFFD"},
      {{"pelko"}, nullptr},
      {{"pelko", "path", "--open"}, nullptr},
      {{"pelko", "--OPEN", "path"}, nullptr},
      {{"pelko", "--open=path", "other"}, nullptr},
  };
  for (const auto& [arguments, expected] : cases) {
    application.arguments = arguments;
    // Without this, the flag left by the previous round would make the next case answer null.
    application.start_path_taken = false;
    EXPECT_EQ(call("startup_path"), expected) << testing::PrintToString(arguments);
    EXPECT_EQ(call("startup_path"), nullptr);
  }
}

TEST_F(Desktop, TheExplorerEntriesTakeNineRunsOfReg) {
  // Each run becomes one line with "|" after every argument, so the borders between arguments stay
  // visible beside the blanks within them.
  stand_in("reg", R"(printf '%s|' "$@" >>"$HOME/runs"; echo >>"$HOME/runs")");
  set_variable("APPIMAGE", "/my apps/Pelko");
  EXPECT_EQ(
      call("install_shell_menu"),
      "Added: right-click any file or folder in Explorer > Open in Pelko (on Windows 11 under \"Show more "
      "options\").");
  // The raw string opens with a line break, hence the one put before the log. Three keys with
  // three runs each make nine. A click on a folder's background selects nothing, so that command
  // takes %V in place of %1.
  EXPECT_EQ("\n" + platform::read_file(home("runs")), R"(
add|HKCU\Software\Classes\*\shell\Pelko|/ve|/d|Open in Pelko|/f|
add|HKCU\Software\Classes\*\shell\Pelko|/v|Icon|/d|/my apps/Pelko|/f|
add|HKCU\Software\Classes\*\shell\Pelko\command|/ve|/d|"/my apps/Pelko" --open "%1"|/f|
add|HKCU\Software\Classes\Directory\shell\Pelko|/ve|/d|Open in Pelko|/f|
add|HKCU\Software\Classes\Directory\shell\Pelko|/v|Icon|/d|/my apps/Pelko|/f|
add|HKCU\Software\Classes\Directory\shell\Pelko\command|/ve|/d|"/my apps/Pelko" --open "%1"|/f|
add|HKCU\Software\Classes\Directory\Background\shell\Pelko|/ve|/d|Open in Pelko|/f|
add|HKCU\Software\Classes\Directory\Background\shell\Pelko|/v|Icon|/d|/my apps/Pelko|/f|
add|HKCU\Software\Classes\Directory\Background\shell\Pelko\command|/ve|/d|"/my apps/Pelko" --open "%V"|/f|
)");

  set_variable("APPIMAGE", "");
  call("install_shell_menu");
  EXPECT_THAT(platform::read_file(home("runs")),
              HasSubstr("Icon|/d|" + platform::real_path("/proc/self/exe")));
}

TEST_F(Desktop, AMenuThatCouldNotBeAddedIsNotConfirmed) {
  write_file(home(".config/caja"), "in the way");
  EXPECT_EQ(error_of("install_shell_menu"), "Not a directory");

  // Only runs whose second argument, the key, contains "Background" fail. One failure late in the
  // row is enough to withhold the confirmation.
  stand_in("reg", R"(case $2 in *Background*) echo 'ERROR: Access is denied.' >&2; exit 1; esac)");
  EXPECT_EQ(error_of("install_shell_menu"), "ERROR: Access is denied.");
  stand_in("reg", "exit 1");
  EXPECT_EQ(error_of("install_shell_menu"), "The registry could not be changed.");
}

TEST_F(Desktop, TheFileManagersEntriesHandOverAnyPathUnchanged) {
  call("install_shell_menu");  // An earlier entry, for another program path.
  // The program's own path is the awkward name here, so the script has to quote that as well as
  // the paths it hands over.
  const Recorder pelko(at(kAwkward));
  set_variable("APPIMAGE", pelko.path());
  EXPECT_EQ(call("install_shell_menu"),
            "Added: right-click any file or folder in Files, Nemo or Caja > Scripts > Open in Pelko.");

  const auto clicked = home(kAwkward);
  const auto address = file_address(clicked);
  for (const auto& manager : std::map<std::string, std::string>{
           {"NAUTILUS", ".local/share/nautilus"}, {"NEMO", ".local/share/nemo"}, {"CAJA", ".config/caja"}}) {
    SCOPED_TRACE(manager.first);
    const auto click = [&](const std::string& selected, const std::string& paths, const std::string& shown) {
      platform::run_process({.program = home(manager.second + "/scripts/Open in Pelko"),
                             .folder = home(),
                             .environment = {{manager.first + "_SCRIPT_SELECTED_URIS", selected},
                                             {manager.first + "_SCRIPT_SELECTED_FILE_PATHS", paths},
                                             {manager.first + "_SCRIPT_CURRENT_URI", shown}}});
      return pelko.next_arguments();
    };
    // The first of two selected items is opened. The addresses have to win over the plain list,
    // which is split at line breaks, as this name contains one.
    EXPECT_THAT(click(address + "file:///second\n", clicked + "\n/second\n", "file:///shown"),
                ElementsAre("--open", clicked));
    EXPECT_THAT(click("", "", std::string(trim(address))), ElementsAre("--open", clicked));
    // This address names no file on disk, so the plain path counts. In it "%41" is literal text
    // that must not become "A", and the last blank belongs to the name.
    EXPECT_THAT(click("recent:///1f\n", "/my %41\\ \n", "recent:///"), ElementsAre("--open", "/my %41\\ "));
    EXPECT_THAT(click("", "", "x-caja-desktop:///"), ElementsAre("--open", home()));
  }
}

TEST_F(Desktop, LinksOpenOnlyOnTheMakersHosts) {
  const Recorder browser(at("bin/browser"));
  set_variable("BROWSER", "browser");
  for (const auto host : {config::kUpdateHost, config::kProductHost, config::kHomeHost}) {
    // Each pattern breaks one condition: the scheme, its lower-case spelling, nothing before it, a
    // slash right after the host, or the host itself, which may not be a mere beginning, user name
    // or ending of something else.
    for (const char* refused : {"http://{}/", "HTTPS://{}/", " https://{}/", "https://{}", "https://{}:443/",
                                "https://{}.evil.example/", "https://{}@evil.example/", "https://evil.{}/"}) {
      EXPECT_EQ(error_of("open_link", {{"url", fmt::format(fmt::runtime(refused), host)}}),
                "Only Quarn addresses open from here.");
    }
    const auto url = fmt::format("https://{}/a b?c=%41&d|e^f;$(id)'\"#g", host);
    EXPECT_EQ(call("open_link", {{"url", url}}), nullptr);
    EXPECT_THAT(browser.next_arguments(), ElementsAre(url));
  }

  set_variable("PATH", at("bin"));
  EXPECT_EQ(error_of("open_link", {{"url", fmt::format("https://{}/", config::kHomeHost)}}),
            "No such file or directory");
}

}  // namespace
}  // namespace pelko::test
