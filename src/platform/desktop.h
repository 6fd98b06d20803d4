#pragma once

#include <string>

#include "base/text.h"

namespace pelko::platform {

// Asks for the address to be shown in the user's browser, and does not wait to see whether it is.
void open_in_browser(const std::string& address);

// Adds an entry to the user's right-click menus that runs the command line with the clicked path after it.
// Answers where the user finds the entry.
std::string add_file_manager_entry(const std::string& label, const Texts& command_line);

}  // namespace pelko::platform
