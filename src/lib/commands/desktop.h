#pragma once

#include <optional>
#include <string>

#include "lib/application.h"

// Where Pelko meets the rest of the desktop.
namespace pelko::commands {

// The path after "--open", for the first caller only: a page that is loaded again must not jump back to it.
std::optional<std::string> startup_path(Application& application);

std::string install_shell_menu();
void open_link(const std::string& url);

}  // namespace pelko::commands
