#pragma once

#include <optional>
#include <string>

// The external compare tool.
namespace pelko::commands {

std::optional<std::string> compare_tool();

// Starts the tool on a copy of the file as last committed and on the working file itself.
void open_compare(const std::string& path, const std::string& file);

}  // namespace pelko::commands
