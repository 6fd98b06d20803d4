/*
 * Takes updates from an offer of address, fingerprint and file name to the start of the new
 * version, against a local HTTPS host. install runs a copy of the updating program as a process of
 * its own and returns what it printed. started then signals that the old version has ended and
 * waits for the new one to leave its command line. The tests of refused or failed updates check
 * the message and that the program, the folders or the download are as they should be afterwards.
 */
#include <filesystem>
#include <future>

#include <fmt/format.h>

#include "config/app.h"
#include "platform/files.h"
#include "self_update/download.h"
#include "support/commands.h"
#include "support/https_host.h"
#include "support/recorder.h"

namespace pelko::test {
namespace {

using namespace testing;

constexpr const char* kFile = "Pelko-1.2.3+build_4.deb";
constexpr const char* kDownloadFailed = "Download failed - check the internet connection and try again.";

// Longer than one block of the digest. It waits to hear that the old version has ended, and so outlives it.
const std::string kNewVersion = R"(#!/bin/sh
exec >/dev/null 2>&1
while [ -d "$HOME" ] && ! rm "$HOME/ended"; do sleep 0.01; done
echo "$0" "$@" >"$HOME/note" && mv "$HOME/note" "$HOME/started"
exit
)" + std::string(2'500'000, '#');

// The old version is a real process, since it is replaced, started again and outlived.
class SelfUpdate : public CommandTest {
 protected:
  // The file must be in place before its fingerprint is taken, which is the first 64 characters
  // that sha256sum prints. The program is a copy, so replacing it leaves the built one alone.
  SelfUpdate() {
    write_file(at("site/new"), kNewVersion);
    offer = {host.url("new"), run("", {"sha256sum", at("site/new")}).substr(0, 64), kFile};
    platform::copy_file(PELKO_UPDATING, program);
    set_variable("APPIMAGE", program);
  }

  // The result is "exit " followed by the answer if the program was asked to end, and otherwise
  // the answer or error alone.
  std::string install(const std::string& kind, const UpdateOffer& offered) const {
    return run("", {program, kind, offered.url, offered.sha256, offered.file});
  }

  // The command line of the new version.
  std::string started() const {
    // The new version loops until it can remove this file. It writes its command line under
    // another name and renames it, so the wait cannot end on a half-written one.
    write_file(home("ended"), "");
    wait_until([&] { return platform::exists(home("started")); });
    return std::string(trim(platform::read_file(home("started"))));
  }

  bool program_is_untouched() const {
    return platform::read_file(program) == platform::read_file(PELKO_UPDATING);
  }

  const HttpsHost host{std::string(config::kUpdateHost), at("site")};
  const std::string program = home("Pelko 0.9.AppImage");
  const std::string download = at("tmp/quarn-update/") + kFile;
  UpdateOffer offer;
};

TEST_F(SelfUpdate, ABuildFromSourceRefusesWhateverIsOffered) {
  EXPECT_EQ(call("update_kind"), "page");
  // The file name "/" would be refused too, but the kind of build is settled first.
  EXPECT_EQ(error_of("install_update", {{"url", offer.url}, {"sha256", offer.sha256}, {"file", "/"}}),
            "This copy cannot update itself - opening the download page.");
  EXPECT_THAT(names_in(at("tmp")), IsEmpty());
}

TEST_F(SelfUpdate, AWrongAddressFingerprintOrNameTouchesNothing) {
  // Each address misses the accepted form by one detail: the scheme, a port, a user name, a
  // leading blank, a longer host, capitals or no path. Fingerprint and name are empty here, so
  // this message also shows that the address is checked first.
  for (const char* url : {"http://{}/new", "https://{}:443/new", "https://ann@{}/new", " https://{}/new",
                          "https://{}.evil.example/new", "HTTPS://{}/new", "https://{}"}) {
    EXPECT_EQ(install("exe", {fmt::format(fmt::runtime(url), config::kUpdateHost), "", ""}),
              fmt::format("Updates come only from {}.", config::kUpdateHost))
        << url;
  }
  // Besides the empty text, these have 63 digits, 65 digits, and 64 characters of which one is not
  // hexadecimal.
  for (const auto& sha256 :
       Texts{"", offer.sha256.substr(1), offer.sha256 + "0", "g" + offer.sha256.substr(1)}) {
    EXPECT_EQ(install("exe", {offer.url, sha256, ""}),
              "The new version has no fingerprint to check - opening the download page.")
        << sha256;
  }
  // In contrast, the name used elsewhere passes with its dots, dash, plus sign and underscore.
  for (const char* file : {"", ".", "..", "../a", "/a", "a\\b", "c:a", "a b", "ü", "#1"})
    EXPECT_EQ(install("exe", {offer.url, offer.sha256, file}), "Unexpected file name.") << file;
  EXPECT_THAT(names_in(at("tmp")), IsEmpty());
}

TEST_F(SelfUpdate, AMissingCutOrChangedDownloadInstallsNothing) {
  const Recorder pkexec(at("bin/pkexec"));
  const Server plain([&](const std::string& port) {
    return Texts{"python3", "-m", "http.server", "-b", "127.0.0.1", "-d", at("site"), port};
  });
  // The header promises 9000000 bytes but only about 2.5 million follow, so the transfer breaks
  // off early.
  write_file(at("site/cut.raw"), "HTTP/1.1 200 OK\r\nContent-Length: 9000000\r\n\r\n" + kNewVersion);
  // The plain server has the right file with the right fingerprint, so only the step from HTTPS
  // down to HTTP can make this one fail.
  write_file(at("site/plain.raw"),
             fmt::format("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:{}/new\r\n\r\n", plain.port()));
  write_file(at("site/changed"), kNewVersion + "#");

  for (const char* kind : {"exe", "deb", "appimage"}) {
    for (const char* path : {"missing", "plain", "cut"})
      EXPECT_EQ(install(kind, {host.url(path), offer.sha256, kFile}), kDownloadFailed) << path;
    EXPECT_EQ(install(kind, {host.url("changed"), offer.sha256, kFile}),
              "The download does not match its fingerprint - nothing was installed.");
    EXPECT_FALSE(platform::exists(download));
  }
  // Without this variable the certificate of the test host is not accepted, so even the good offer
  // fails.
  unset_variable("CURL_CA_BUNDLE");
  EXPECT_EQ(install("appimage", offer), kDownloadFailed);
  set_variable("PATH", at("bin"));
  EXPECT_EQ(install("appimage", offer), "Download failed: No such file or directory");

  EXPECT_TRUE(program_is_untouched());
  EXPECT_THAT(names_in(at("bin")), ElementsAre("pkexec"));
}

TEST_F(SelfUpdate, TheInstallerIsStartedAndOutlivesTheProgram) {
  write_file(at("site/moved.raw"), "HTTP/1.1 302 Found\r\nLocation: /new\r\n\r\n");
  // A fingerprint in capitals with white space around it is still accepted.
  const auto in_capitals = run("", {"tr", "a-f", "A-F"}, offer.sha256);
  EXPECT_EQ(install("exe", {host.url("moved"), " " + in_capitals + "\n", kFile}), "exit installing");
  EXPECT_EQ(started(), download + " /P /R");
}

TEST_F(SelfUpdate, BracketsInTheAddressAreItsOwn) {
  // curl takes [1-2] in an address as a range and would ask for new1 and new2, so the file on the
  // host carries the brackets in its name.
  platform::copy_file(at("site/new"), at("site/new[1-2]"));
  EXPECT_EQ(install("exe", {host.url("new[1-2]"), offer.sha256, kFile}), "exit installing");
  EXPECT_EQ(started(), download + " /P /R");
}

TEST_F(SelfUpdate, ThePackageIsInstalledAndTheNewProgramStarted) {
  // As dpkg does it: a new file, renamed over the running one.
  const Recorder pkexec(at("bin/pkexec"),
                        R"(install "$5" "$HOME/unpacked" && mv "$HOME/unpacked" "$APPIMAGE")");
  EXPECT_EQ(install("deb", offer), "exit installing");
  EXPECT_THAT(pkexec.next_arguments(),
              ElementsAre("apt-get", "install", "-y", "--allow-downgrades", download));
  EXPECT_EQ(started(), program);
  EXPECT_FALSE(platform::exists(download));
}

TEST_F(SelfUpdate, APackageThatWasNotInstalledIsReported) {
  // pkexec ends with 126 when its dialog is dismissed; the second ending leaves no exit code at
  // all.
  for (const char* ending : {"exit 126", "kill -9 $$"}) {
    stand_in("pkexec", ending);
    EXPECT_EQ(install("deb", offer),
              "The update was not installed (password window closed or apt busy). Try again later.");
    EXPECT_FALSE(platform::exists(download));
  }
  // A text without an interpreter line is no program to the kernel, so the start itself fails,
  // which must read differently from a refused installation.
  write_file(at("bin/pkexec"), "No program.");
  EXPECT_EQ(install("deb", offer), "Cannot ask for the password (pkexec): Exec format error");
}

TEST_F(SelfUpdate, ASecondInstallationCannotSwapThePackageOfTheFirst) {
  const Recorder pkexec(at("bin/pkexec"), R"(until [ -e "$HOME/password" ]; do sleep 0.01; done
                                             cp "$5" "$HOME/installed")");
  auto first = std::async([&] { return install("deb", offer); });
  // Returns once the first installation has called pkexec, which then waits for the password file.
  // From here on the second one tries to interfere.
  pkexec.next_arguments();
  write_file(at("site/other"), "other");
  auto second = std::async([&] { return install("deb", {host.url("other"), offer.sha256, kFile}); });
  // /proc/locks marks a waiting lock with "->" and names the file by its inode, which stat
  // supplies for the download folder.
  const auto waiting = fmt::format(R"(-> FLOCK.*:$(stat -c %i '{}') )", at("tmp/quarn-update"));
  // The second installation has either ended or is stuck at the lock; without this wait the
  // password could arrive before it had tried anything.
  wait_until([&] {
    return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
           !run("", {"sh", "-c", fmt::format(R"(grep -e "{}" /proc/locks || true)", waiting)}).empty();
  });
  write_file(home("password"), "");
  EXPECT_EQ(first.get(), "exit installing");
  // Compared inside EXPECT_TRUE, so a failure does not print megabytes.
  EXPECT_TRUE(platform::read_file(home("installed")) == kNewVersion);
}

TEST_F(SelfUpdate, TheAppImageIsReplacedAndStarted) {
  write_file(at("precious"), "precious");
  // The link sits at the name under which the new program is first written. Following it would
  // overwrite the precious file.
  std::filesystem::create_symlink(at("precious"), home("Pelko 0.9.new"));
  EXPECT_EQ(install("appimage", offer), "exit installing");
  EXPECT_EQ(started(), program);
  // The new version removed "ended" itself, and the ".new" name is gone after the replacement.
  EXPECT_THAT(names_in(home()), ElementsAre("Pelko 0.9.AppImage", "started"));
  EXPECT_EQ(platform::read_file(at("precious")), "precious");
  EXPECT_FALSE(platform::exists(download));
}

TEST_F(SelfUpdate, AnAppImageThatCannotBeReplacedStaysWhole) {
  // A folder with something in it holds the name needed for writing, so the step before the
  // replacement fails.
  write_file(home("Pelko 0.9.new/in the way"), "");
  EXPECT_THAT(install("appimage", offer), StartsWith("Cannot write next to " + program + ": "));
  unset_variable("APPIMAGE");
  EXPECT_EQ(install("appimage", offer), "APPIMAGE not set");
  EXPECT_TRUE(program_is_untouched());
}

TEST_F(SelfUpdate, AFolderThatOthersCanWriteToIsNotUsed) {
  platform::create_folders(at("tmp/quarn-update"));
  std::filesystem::permissions(at("tmp/quarn-update"), std::filesystem::perms::all);
  EXPECT_EQ(install("exe", offer), "exit installing");
  // The folder open to everyone is passed over for one with a longer name, and the update still
  // goes through.
  EXPECT_THAT(started(), StartsWith(at("tmp/quarn-update-")));
}

}  // namespace
}  // namespace pelko::test
