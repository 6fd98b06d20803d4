#pragma once

#include <optional>
#include <string>
#include <string_view>

// The addresses of servers: "https://ann@host:8443/path", or a CVS root, ":pserver:ann@host:2401/path".
namespace pelko {

// The host, in lower case. None when it is empty, and for an address of neither form, such as
// "git@host:path".
std::optional<std::string> url_host(std::string_view address);

// The text with the password taken out of every address in it: "https://ann:secret@host" becomes
// "https://ann@host".
std::string without_passwords(std::string_view text);

}  // namespace pelko
