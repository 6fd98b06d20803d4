#pragma once

#include <string_view>

#include <fmt/format.h>

namespace pelko {

// Byte for byte, so that no parser can be led to another host: no port, no user, no other letter case.
inline bool is_https_address_on(std::string_view url, std::string_view host) {
  return url.starts_with(fmt::format("https://{}/", host));
}

}  // namespace pelko
