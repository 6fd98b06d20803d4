#include "lib/commands/accounts.h"

#include "lib/logins.h"
#include "lib/store_file.h"
#include "vcs/working_copy.h"

namespace pelko::commands {
namespace {

// People paste the address of the server where its name is asked for.
std::string normalised_host(std::string_view typed) {
  const auto without_scheme = without_leading(without_leading(trim(typed), "https://"), "http://");
  return lower_case(without_trailing(without_scheme, "/"));
}

}  // namespace

void save_account(const std::string& host, const std::string& user, const std::string& secret,
                  const std::optional<std::string>& label) {
  const auto server = normalised_host(host);
  const Account account{server, std::string(trim(user)), label.value_or(server)};
  if (account.host.empty() || account.user.empty() || secret.empty()) {
    throw CommandError("Fill in the server, user name and password / token.");
  }

  with_lead("The key store refused it", [&] { credential_entry(account.host, account.user).write(secret); });
  change_store([&](Store& store) {
    std::erase_if(store.accounts,
                  [&](const Account& old) { return old.host == account.host && old.user == account.user; });
    store.accounts.push_back(account);
    return Save::Yes;
  });
}

void remove_account(const std::string& host, const std::optional<std::string>& user) {
  const auto matches = [&](const Account& account) {
    return account.host == host && (!user || account.user == *user);
  };
  // Not under the store's lock: the credential store may wait for the user to unlock it.
  for (const auto& account : accounts()) {
    if (matches(account)) attempt([&] { credential_entry(account.host, account.user).remove(); });
  }
  change_store([&](Store& store) {
    std::erase_if(store.accounts, matches);
    return Save::Yes;
  });
}

std::vector<Account> accounts() { return load_store().accounts; }

std::vector<LocalLogin> local_logins() { return find_local_logins(); }

void set_repo_account(const std::string& path, const std::optional<std::string>& account) {
  const auto root = require_working_copy(path).root;
  change_store([&](Store& store) {
    Repo* repo = find_repo(store, root);
    if (repo == nullptr) throw CommandError("Add the repository first.");
    repo->account = account == "" ? std::nullopt : account;
    return Save::Yes;
  });
}

}  // namespace pelko::commands
