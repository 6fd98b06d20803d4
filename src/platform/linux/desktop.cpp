#include "platform/desktop.h"

#include <array>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/linux/glib_memory.h"
#include "platform/linux/posix.h"
#include "platform/linux/user_folders.h"
#include "platform/process.h"

namespace pelko::platform {
namespace {

// Each shows the programs in its scripts folder under "Scripts", named as their files are.
struct FileManager {
  std::string (*user_folder)();
  std::string_view scripts;
  std::string_view variable_prefix;
};

constexpr std::array kFileManagers = {
    FileManager{&user_data_folder, "nautilus/scripts", "NAUTILUS"},
    FileManager{&user_data_folder, "nemo/scripts", "NEMO"},
    FileManager{&user_config_folder, "caja/scripts", "CAJA"},
};

// The address is the one form of the path that arrives whole: the script's arguments lose their "%", and the
// list of paths is split at line breaks. That list is left for places without a "file" address, like Recent.
constexpr std::string_view kScript = R"(#!/bin/bash
read -r address <<<"${{{prefix}_SCRIPT_SELECTED_URIS:-${prefix}_SCRIPT_CURRENT_URI}}"
if [[ $address == file:///* ]]; then
  address=${{address#file://}}
  printf -v clicked %b "${{address//%/'\x'}}"
else
  IFS= read -r clicked <<<"${prefix}_SCRIPT_SELECTED_FILE_PATHS"
fi
exec {command} "${{clicked:-$PWD}}"
)";

std::string shell_command(const Texts& command_line) {
  Texts quoted;
  for (const auto& word : command_line) quoted.emplace_back(GlibText(g_shell_quote(c_text(word))).get());
  return fmt::to_string(fmt::join(quoted, " "));
}

}  // namespace

void open_in_browser(const std::string& address) { start_process("xdg-open", {address}); }

std::string add_file_manager_entry(const std::string& label, const Texts& command_line) {
  for (const auto& manager : kFileManagers) {
    const auto folder = join_path(manager.user_folder(), manager.scripts);
    const auto script = join_path(folder, label);
    create_folders(folder);
    replace_file(script, fmt::format(kScript, fmt::arg("prefix", manager.variable_prefix),
                                     fmt::arg("command", shell_command(command_line))));
    make_executable(script);
  }
  return "Files, Nemo or Caja > Scripts > " + label;
}

}  // namespace pelko::platform
