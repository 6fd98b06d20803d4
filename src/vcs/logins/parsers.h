#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcs/records.h"

// For the files in which the clients keep their own logins. Only Git's credential file and netrc give a
// password; the others leave it empty.
namespace pelko {

// "/1 :pserver:ann@host:2401/cvsroot Ay=0=h<Z"
std::optional<Credential> parse_cvspass_line(std::string_view line);

// "https://ann%40home:secret@host/path"
std::optional<Credential> parse_git_credentials_line(std::string_view line);

// "machine host login ann password secret", with any white space between the words.
std::vector<Credential> parse_netrc(std::string_view text);

// "host:", and indented below it "user: ann".
std::vector<Credential> parse_gh_hosts(std::string_view text);

// Four lines for each key: "K 8", "username", "V 3", "ann". The host is in the value of "svn:realmstring":
// "<https://host:443> Name of the realm".
std::optional<Credential> parse_svn_login(std::string_view text);

// "work.prefix = https://host/path" and "work.username = ann", in the section "[auth]".
std::vector<Credential> parse_hg_auth(std::string_view text);

}  // namespace pelko
