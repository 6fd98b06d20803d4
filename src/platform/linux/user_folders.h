#pragma once

#include <string>

// The XDG base folders. They need not exist yet.
namespace pelko::platform {

std::string user_data_folder();
std::string user_config_folder();

}  // namespace pelko::platform
