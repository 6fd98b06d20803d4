#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/store.h"
#include "platform/credential_store.h"
#include "vcs/client.h"

// Which login serves a server: a saved account, or one that a client holds. Finding none is no failure; the
// client then runs without one, and says for itself what the server makes of that.
namespace pelko {

// A login that could serve a working copy's server.
struct LoginChoice {
  std::string id;  // "acct|ann@host" for a saved account, "local|ann@host" for one that a client holds.
  std::string label;
};

// Where the secret of a saved account lives.
platform::CredentialEntry credential_entry(const std::string& host, const std::string& user);

// The saved accounts of the host, then the other logins found for it. The credential store is not asked, as
// that might bring up a prompt.
std::vector<LoginChoice> login_choices(const Store& store, const std::string& host);

// The host's first saved account, else what the clients hold.
Login password_for_host(const std::string& host);

// The login bound to the working copy, else that of its server's host.
Login account_for_repo(const Client& client);

}  // namespace pelko
