#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/store.h"
#include "vcs/logins/local_logins.h"

// The saved accounts, the logins that the clients hold, and which of them a working copy uses.
namespace pelko::commands {

void save_account(const std::string& host, const std::string& user, const std::string& secret,
                  const std::optional<std::string>& label);
// Without a user, every account of the host.
void remove_account(const std::string& host, const std::optional<std::string>& user);
std::vector<Account> accounts();
std::vector<LocalLogin> local_logins();
// `account` is the id of a login; none or an empty one clears the binding.
void set_repo_account(const std::string& path, const std::optional<std::string>& account);

}  // namespace pelko::commands
