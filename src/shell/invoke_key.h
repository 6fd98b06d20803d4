#pragma once

#include <string>
#include <string_view>

namespace pelko::shell {

// Z85 (ZeroMQ RFC 32): five characters for every four bytes.
std::string z85(std::string_view bytes);

// The secret of one run, which every call of the page must carry. It is never stored or logged.
std::string make_invoke_key();

}  // namespace pelko::shell
