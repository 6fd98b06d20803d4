#pragma once

#include <string>

namespace pelko::platform {

// 64 lower-case hexadecimal digits. The file is never held in memory whole.
std::string file_sha256(const std::string& path);

}  // namespace pelko::platform
