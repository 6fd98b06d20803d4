#pragma once

#include <span>
#include <string_view>

// Written out by cmake/embed.js when the program is built.
namespace pelko::shell::embedded {

// The facility commands that the window's page may call, sorted: config/facilities.txt under the capability
// of config/app.json.
std::span<const std::string_view> granted_commands();

std::string_view window_icon();  // A PNG picture.
std::string_view bridge_script();

}  // namespace pelko::shell::embedded
