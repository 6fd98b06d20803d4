#include "lib/logins.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "lib/store_file.h"
#include "vcs/logins/address.h"
#include "vcs/logins/local_logins.h"

namespace pelko {
namespace {

constexpr std::string_view kSaved = "acct";
constexpr std::string_view kLocal = "local";

std::string login_id(std::string_view kind, const std::string& user, const std::string& host) {
  return fmt::format("{}|{}@{}", kind, user, host);
}

// The user that the id names, if it is of this kind and host. A user name may hold "@"; a host holds none.
std::optional<std::string> user_in(std::string_view id, std::string_view kind, std::string_view host) {
  const auto kind_and_rest = split_first(id, "|");
  if (!kind_and_rest || kind_and_rest->first != kind) return std::nullopt;
  const auto user_and_host = split_last(kind_and_rest->second, "@");
  if (!user_and_host || user_and_host->second != host) return std::nullopt;
  return std::string(user_and_host->first);
}

Login saved_login(const std::string& host, const std::string& user) {
  auto secret = attempt([&] { return credential_entry(host, user).read(); }).value_or(std::nullopt);
  if (!secret) return std::nullopt;
  return Credential{host, user, *std::move(secret)};
}

Login bound_login(const std::string& id, const std::string& host) {
  if (const auto user = user_in(id, kSaved, host)) return saved_login(host, *user);
  // Without a secret, the name still tells the client which of its own logins to use.
  if (const auto user = user_in(id, kLocal, host)) {
    return local_password(host, user).value_or(Credential{host, *user});
  }
  return std::nullopt;
}

}  // namespace

platform::CredentialEntry credential_entry(const std::string& host, const std::string& user) {
  return {"Pelko", user + "@" + host};
}

std::vector<LoginChoice> login_choices(const Store& store, const std::string& host) {
  std::vector<LoginChoice> choices;
  std::set<std::string> offered;
  for (const auto& account : store.accounts) {
    if (account.host != host) continue;
    offered.insert(account.user);
    choices.push_back({login_id(kSaved, account.user, host), account.user + " (Pelko account)"});
  }
  for (const auto& found : find_local_logins()) {
    if (found.host != host || !offered.insert(found.user).second) continue;
    choices.push_back({login_id(kLocal, found.user, host), fmt::format("{} ({})", found.user, found.source)});
  }
  return choices;
}

Login password_for_host(const std::string& host) {
  const auto accounts = load_store().accounts;
  const auto first = std::ranges::find(accounts, host, &Account::host);
  if (auto login = first == accounts.end() ? Login() : saved_login(host, first->user)) return login;
  return local_password(host, std::nullopt);
}

Login account_for_repo(const Client& client) {
  const auto host = url_host(client.remote_url().value_or(""));
  if (!host) return std::nullopt;
  const auto store = load_store();
  const Repo* repo = find_repo(store, client.root());
  if (auto login = repo != nullptr && repo->account ? bound_login(*repo->account, *host) : Login())
    return login;
  return password_for_host(*host);
}

}  // namespace pelko
