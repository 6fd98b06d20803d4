#include "vcs/logins/address.h"

#include "base/text.h"

namespace pelko {
namespace {

// "ann@host:port". It must end where the client ends it, or one host would be sent the login of another.
std::string_view authority(std::string_view address) {
  const auto cvs_root = after_prefix(address, ":");
  const auto halves = cvs_root ? split_first(*cvs_root, ":") : split_first(address, "://");
  return halves ? before_any(halves->second, cvs_root ? "/" : "/?#") : "";
}

std::string without_passwords_after(std::string_view lead, std::string_view text) {
  std::string shown;
  while (const auto halves = split_first(text, lead)) {
    shown.append(halves->first).append(lead);
    text = halves->second;
    const auto login = split_last(before_any(text, "/\n"), "@").value_or(Halves()).first;
    const auto user = before_first(login, ":");
    // The address has ended, and the "@" belongs to the sentence around it.
    if (contains(user, " ") || user.ends_with('\'')) continue;
    shown.append(user);
    text.remove_prefix(login.size());
  }
  return shown.append(text);
}

}  // namespace

std::optional<std::string> url_host(std::string_view address) {
  const auto host = before_first(after_last(authority(address), "@"), ":");
  if (host.empty()) return std::nullopt;
  return lower_case(host);
}

std::string without_passwords(std::string_view text) {
  return without_passwords_after(":pserver:", without_passwords_after("://", text));
}

}  // namespace pelko
