#pragma once

#include <cstddef>
#include <string>

namespace pelko::platform {

// From the system's cryptographic source.
std::string random_bytes(std::size_t count);

}  // namespace pelko::platform
