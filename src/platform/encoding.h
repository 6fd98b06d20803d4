#pragma once

#include <string>
#include <string_view>

namespace pelko::platform {

// The standard alphabet, with padding.
std::string base64(std::string_view bytes);

}  // namespace pelko::platform
