#pragma once

#include <string>

// The texts of files, and the differences between them.
namespace pelko::commands {

std::string base_text(const std::string& path, const std::string& file);
std::string work_text(const std::string& path, const std::string& file);
std::string diff(const std::string& path, const std::string& file);
std::string save_patch(const std::string& path, const std::string& dest);

}  // namespace pelko::commands
