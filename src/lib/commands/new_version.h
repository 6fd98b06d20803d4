#pragma once

#include <string>

#include "lib/application.h"

// Pelko's own updates.
namespace pelko::commands {

std::string update_kind();
std::string install_update(Application& application, const std::string& url, const std::string& sha256,
                           const std::string& file);

}  // namespace pelko::commands
