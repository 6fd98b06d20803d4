#pragma once

#include <string>
#include <string_view>

namespace pelko::platform {

// The folder of this name in the temporary folder, made when missing, into which no other user can look or
// write. When something else has taken the name, it is a new folder with a random ending. Nothing removes it.
std::string private_temporary_folder(std::string_view name);

}  // namespace pelko::platform
