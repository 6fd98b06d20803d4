#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vcs/kind.h"
#include "vcs/records.h"

// The logins that the clients hold themselves. Their files are only read, and nothing here fails: a source
// that cannot be read gives no logins.
namespace pelko {

// Who is logged in where, without the secret.
struct LocalLogin {
  VcsKind system;
  std::string host;    // "*" for Git's credential helper, which serves every host.
  std::string user;    // "-" for that helper.
  std::string source;  // Where it was found, in words for the user.

  bool operator==(const LocalLogin&) const = default;
};

std::vector<LocalLogin> find_local_logins();

// The first login of the host (and of the user, if one is given) whose secret can be had: from gh, from Git's
// credential file, or from a netrc file.
Login local_password(const std::string& host, const std::optional<std::string>& user);

}  // namespace pelko
