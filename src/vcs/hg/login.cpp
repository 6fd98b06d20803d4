#include "vcs/hg/login.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/environment.h"

namespace pelko::hg {
namespace {

// Mercurial takes a login through these two functions, which know only ASCII, and crashes on any other
// letter. Latin-1 carries every byte through unchanged.
constexpr std::string_view kAnyLetterExtension = R"(from mercurial import pycompat
pycompat.strurl = lambda url: url.decode('latin-1') if isinstance(url, bytes) else url
pycompat.bytesurl = lambda url: url.encode('latin-1') if isinstance(url, str) else url
)";

void allow_any_letter(ClientRun& run) {
  run.add_options({"--config", fmt::format("extensions.pelko_login={}", platform::kInputAsFile)});
  run.launch.input = kAnyLetterExtension;
  run.launch.environment["PYTHONDONTWRITEBYTECODE"] = "1";
}

// Where Mercurial would look for its configuration. It looks nowhere else once HGRCPATH is set, and only it
// knows the places of this installation: "read config from: /etc/mercurial/hgrc".
Texts configuration_files(const platform::Launch& launch) {
  const auto finished = attempt([&] {
    return platform::run_process({.program = launch.program,
                                  .arguments = {"config", "--debug", "auth.pelko"},
                                  .folder = launch.folder,
                                  .environment = launch.environment});
  });
  Texts files;
  if (!finished) return files;
  for (const auto line : lines(finished->output)) {
    const auto file = after_prefix(line, "read config from: ");
    if (file && !file->starts_with("resource:")) files.emplace_back(*file);
  }
  return files;
}

std::string auth_entry(std::string_view name, const std::string& prefix, const Credential& login) {
  auto entry = fmt::format("{0}.prefix = {1}\n{0}.username = {2}\n", name, prefix, login.user);
  if (!login.password.empty()) entry += fmt::format("{}.password = {}\n", name, login.password);
  return entry;
}

}  // namespace

void hand_over_login(ClientRun& run, const Credential& login) {
  // What follows a line break would be read as a setting, and the file has no way to escape one.
  const auto values = login.host + login.user + login.password;
  if (values.find_first_of("\r\n") != std::string::npos) return;

  // A prefix is matched as plain text: the bare "example.org" would also fit "example.org.elsewhere.net".
  // Nor may it end in "example.org:", which Mercurial reads as a scheme; so each digit that can begin a
  // port gets a prefix of its own.
  auto settings = "[auth]\n" + auth_entry("pelko", login.host + "/", login);
  for (char digit = '0'; digit <= '9'; ++digit) {
    settings +=
        auth_entry(fmt::format("pelko-port-{}", digit), fmt::format("{}:{}", login.host, digit), login);
  }
  auto files = configuration_files(run.launch);
  files.push_back(run.login_file.emplace("pelko-hgrc-", settings).path());
  run.launch.environment["HGRCPATH"] = fmt::to_string(fmt::join(files, platform::kPathListSeparator));

  if (std::ranges::any_of(values, [](unsigned char byte) { return byte > 127; })) allow_any_letter(run);
}

}  // namespace pelko::hg
