#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelko::platform {

// Between the paths in a variable that lists several.
extern const std::string_view kPathListSeparator;

std::optional<std::string> environment_variable(const std::string& name);

// HOME, else USERPROFILE.
std::optional<std::string> home_folder();

// The per-user folder for the data of the application with this identifier. It is created when missing.
std::string app_data_folder(std::string_view identifier);

std::string temporary_folder();

// The folders in PATH, in their order, without the empty entries.
std::vector<std::string> search_path();

// The roots of the further drives, on a system that has drives.
std::vector<std::string> drive_roots();

}  // namespace pelko::platform
