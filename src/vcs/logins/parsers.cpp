#include "vcs/logins/parsers.h"

#include <map>

namespace pelko {
namespace {

// What stands between the first "://" and the next; empty when there is none.
std::string_view after_scheme(std::string_view address) {
  const auto halves = split_first(address, "://");
  return halves ? before_first(halves->second, "://") : "";
}

bool names_host_and_user(const Credential& login) { return !login.host.empty() && !login.user.empty(); }

}  // namespace

std::optional<Credential> parse_cvspass_line(std::string_view line) {
  const auto root = after_prefix(first_word(without_leading(trim(line), "/1 ")), ":pserver:");
  const auto halves = split_first(root.value_or(""), "@");
  if (!halves) return std::nullopt;
  return Credential{std::string(before_first(halves->second, ":")), std::string(halves->first)};
}

std::optional<Credential> parse_git_credentials_line(std::string_view line) {
  const auto halves = split_first(after_scheme(trim(line)), "@");
  if (!halves) return std::nullopt;
  const auto [user, password] = split_first(halves->first, ":").value_or(Halves{halves->first, ""});
  Credential login{std::string(before_any(halves->second, "/:")), percent_decode(user),
                   percent_decode(password)};
  if (!names_host_and_user(login)) return std::nullopt;
  return login;
}

std::vector<Credential> parse_netrc(std::string_view text) {
  std::vector<Credential> logins;
  const auto all = words(text);
  for (std::size_t next = 0; next + 1 < all.size();) {
    if (all[next++] != "machine") continue;
    Credential login{.host = std::string(all[next++])};
    for (; next + 1 < all.size() && all[next] != "machine" && all[next] != "default"; next += 2) {
      if (all[next] == "login") login.user = all[next + 1];
      if (all[next] == "password") login.password = all[next + 1];
    }
    if (names_host_and_user(login)) logins.push_back(std::move(login));
  }
  return logins;
}

std::vector<Credential> parse_gh_hosts(std::string_view text) {
  std::vector<Credential> logins;
  std::string host;
  for (const auto line : lines(text)) {
    if (!line.starts_with(' ') && line.ends_with(':')) host = trim(without_trailing(line, ":"));
    if (const auto user = after_prefix(trim(line), "user:"))
      logins.push_back({host, std::string(trim(*user))});
  }
  return logins;
}

std::optional<Credential> parse_svn_login(std::string_view text) {
  Credential login;
  const auto all = lines(text);
  for (std::size_t i = 0; i + 3 < all.size(); ++i) {
    if (!all[i].starts_with("K ")) continue;
    const auto key = all[i + 1];
    const auto value = all[i + 3];
    if (key == "username") login.user = value;
    if (key == "svn:realmstring") login.host = before_first(after_scheme(before_first(value, ">")), ":");
    i += 3;
  }
  if (!names_host_and_user(login)) return std::nullopt;
  return login;
}

std::vector<Credential> parse_hg_auth(std::string_view text) {
  std::map<std::string_view, Credential> entries;
  bool in_section = false;
  for (const auto line : lines(text)) {
    if (trim(line).starts_with('[')) in_section = trim(line) == "[auth]";
    const auto setting = split_first(line, "=");
    if (!in_section || !setting) continue;
    const auto [name, attribute] = split_last(trim(setting->first), ".").value_or(Halves());
    const auto value = trim(setting->second);
    if (attribute == "username") entries[name].user = value;
    if (attribute == "prefix") entries[name].host = before_any(after_last(value, "://"), "/:");
  }

  std::vector<Credential> logins;
  for (auto& [name, login] : entries) {
    if (names_host_and_user(login)) logins.push_back(std::move(login));
  }
  return logins;
}

}  // namespace pelko
