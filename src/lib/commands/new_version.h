#pragma once

#include <string>

// Pelko's own updates.
namespace pelko::commands {

std::string update_kind();

}  // namespace pelko::commands
