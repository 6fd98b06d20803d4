#include "platform/environment.h"

#include <cstdlib>

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/linux/user_folders.h"

namespace pelko::platform {
namespace {

std::optional<std::string> folder_variable(const std::string& name) {
  auto value = environment_variable(name);
  if (value && !value->starts_with('/')) value.reset();
  return value;
}

std::string user_folder(const std::string& variable, std::string_view in_home) {
  if (const auto chosen = folder_variable(variable)) return *chosen;
  if (const auto home = folder_variable("HOME")) return join_path(*home, in_home);
  throw CommandError("unknown path");
}

}  // namespace

const std::string_view kPathListSeparator = ":";

std::string user_data_folder() { return user_folder("XDG_DATA_HOME", ".local/share"); }

std::string user_config_folder() { return user_folder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::string> environment_variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

std::optional<std::string> home_folder() {
  const auto home = environment_variable("HOME");
  return home ? home : environment_variable("USERPROFILE");
}

std::string app_data_folder(std::string_view identifier) {
  auto folder = join_path(user_data_folder(), identifier);
  create_folders(folder);
  return folder;
}

std::string temporary_folder() { return folder_variable("TMPDIR").value_or("/tmp"); }

std::vector<std::string> search_path() {
  const auto list = environment_variable("PATH").value_or("");
  std::vector<std::string> folders;
  for (const auto folder : split(list, kPathListSeparator)) {
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

std::vector<std::string> drive_roots() { return {}; }

}  // namespace pelko::platform
