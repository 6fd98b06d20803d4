#include "vcs/logins/local_logins.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "vcs/logins/parsers.h"

namespace pelko {
namespace {

using Credentials = std::vector<Credential>;

// A place where a client keeps logins, and those that it holds.
struct Source {
  VcsKind system;
  std::string name;
  Credentials logins;
};

std::string read_login_file(std::string_view folder, std::string_view file) {
  return platform::read_text_file(join_path(folder, file)).value_or("");
}

Credentials parse_each_line(std::string_view text, Login (*parse_line)(std::string_view)) {
  Credentials logins;
  for (const auto line : lines(text)) {
    if (auto login = parse_line(line)) logins.push_back(*std::move(login));
  }
  return logins;
}

// A client's folder under the home folder, and its counterpart under APPDATA where that is set.
Texts folders_of(const std::string& home, std::string_view in_home, std::string_view in_app_data) {
  Texts folders = {join_path(home, in_home)};
  if (const auto app_data = platform::environment_variable("APPDATA")) {
    folders.push_back(join_path(*app_data, in_app_data));
  }
  return folders;
}

Source cvs_pass_file(const std::string& home) {
  return {VcsKind::Cvs, "~/.cvspass (cvs login)",
          parse_each_line(read_login_file(home, ".cvspass"), &parse_cvspass_line)};
}

Source git_credential_file(const std::string& home) {
  return {VcsKind::Git, "~/.git-credentials",
          parse_each_line(read_login_file(home, ".git-credentials"), &parse_git_credentials_line)};
}

Source netrc_file(const std::string& home, const std::string& file) {
  return {VcsKind::Git, "~/" + file, parse_netrc(read_login_file(home, file))};
}

Source gh_hosts_files(const std::string& home) {
  Source source{VcsKind::Git, "GitHub CLI (gh auth login)"};
  for (const auto& folder : folders_of(home, ".config/gh", "GitHub CLI")) {
    std::ranges::move(parse_gh_hosts(read_login_file(folder, "hosts.yml")),
                      std::back_inserter(source.logins));
  }
  return source;
}

Source svn_saved_logins(const std::string& home) {
  Source source{VcsKind::Svn, "SVN saved login"};
  for (const auto& folder : folders_of(home, ".subversion/auth/svn.simple", "Subversion/auth/svn.simple")) {
    attempt([&] {
      for (const auto& entry : platform::read_folder(folder)) {
        if (auto login = parse_svn_login(read_login_file(folder, entry.name)))
          source.logins.push_back(*login);
      }
    });
  }
  return source;
}

Source hg_auth_section(const std::string& home) {
  return {VcsKind::Mercurial, "~/.hgrc [auth]",
          parse_hg_auth(read_login_file(home, ".hgrc") + "\n" + read_login_file(home, "mercurial.ini"))};
}

// What the program prints, trimmed; empty when it does not start or fails.
std::string answer_of(const std::string& program, const Texts& arguments) {
  const auto finished =
      attempt([&] { return platform::run_process({.program = program, .arguments = arguments}); });
  return finished && finished->exit_code == 0 ? std::string(trim(to_text(finished->output))) : "";
}

Source git_credential_helper() {
  auto helper = answer_of("git", {"config", "--global", "--get", "credential.helper"});
  if (helper.empty()) return {VcsKind::Git};
  // A helper may be a line of shell that spells the secret out: "!f() { echo password=secret; }; f".
  if (const auto halves = split_first(helper, "password="))
    helper = fmt::format("{}password=...", halves->first);
  return {VcsKind::Git, fmt::format("Git credential helper ({})", helper), {{"*", "-"}}};
}

Login gh_token(const std::string& home, const std::string& host) {
  auto token = answer_of("gh", {"auth", "token", "--hostname", host});
  if (token.empty()) return std::nullopt;
  const auto named = gh_hosts_files(home).logins;
  const auto found = std::ranges::find(named, host, &Credential::host);
  return Credential{host, found == named.end() ? "x-access-token" : found->user, std::move(token)};
}

}  // namespace

std::vector<LocalLogin> find_local_logins() {
  const auto home = platform::home_folder();
  if (!home) return {};
  std::vector<LocalLogin> found;
  for (const auto& source : {cvs_pass_file(*home), git_credential_file(*home), netrc_file(*home, ".netrc"),
                             netrc_file(*home, "_netrc"), gh_hosts_files(*home), svn_saved_logins(*home),
                             hg_auth_section(*home), git_credential_helper()}) {
    for (const auto& login : source.logins) {
      LocalLogin entry{source.system, login.host, login.user, source.name};
      if (std::ranges::count(found, entry) == 0) found.push_back(std::move(entry));
    }
  }
  return found;
}

Login local_password(const std::string& host, const std::optional<std::string>& user) {
  const auto home = platform::home_folder();
  if (!home) return std::nullopt;
  const auto fits = [&](const Credential& login) {
    return login.host == host && !login.password.empty() && (!user || login.user == *user);
  };
  if (auto token = gh_token(*home, host); token && fits(*token)) return token;
  for (const auto& source :
       {git_credential_file(*home), netrc_file(*home, ".netrc"), netrc_file(*home, "_netrc")}) {
    const auto found = std::ranges::find_if(source.logins, fits);
    if (found != source.logins.end()) return *found;
  }
  return std::nullopt;
}

}  // namespace pelko
