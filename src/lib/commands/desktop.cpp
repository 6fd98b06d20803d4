#include "lib/commands/desktop.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/https.h"
#include "base/text.h"
#include "config/app.h"
#include "lib/explorer_menu.h"
#include "platform/desktop.h"
#include "platform/environment.h"
#include "platform/process.h"

namespace pelko::commands {
namespace {

constexpr const char* kOpenOption = "--open";
constexpr const char* kMenuLabel = "Open in Pelko";
constexpr std::array kLinkHosts = {config::kUpdateHost, config::kProductHost, config::kHomeHost};

// An AppImage runs from a folder that vanishes when it ends, so a menu has to start the image.
std::string lasting_program_path() {
  auto image = platform::environment_variable("APPIMAGE").value_or("");
  if (!image.empty() && is_utf8(image)) return image;
  if (const auto program = platform::own_program()) return *program;
  throw CommandError("Pelko cannot find itself.");
}

}  // namespace

std::optional<std::string> startup_path(Application& application) {
  if (application.start_path_taken.exchange(true)) return std::nullopt;
  const auto& arguments = application.arguments;
  const auto option = std::ranges::find(arguments, kOpenOption);
  if (arguments.end() - option < 2) return std::nullopt;
  return to_text(*std::next(option));
}

std::string install_shell_menu() {
  const auto program = lasting_program_path();
  if (platform::find_program("reg")) {
    add_explorer_entry(kMenuLabel, to_text(program), kOpenOption);
    return "Added: right-click any file or folder in Explorer > Open in Pelko "
           R"((on Windows 11 under "Show more options").)";
  }
  const auto place = platform::add_file_manager_entry(kMenuLabel, {program, kOpenOption});
  return fmt::format("Added: right-click any file or folder in {}.", place);
}

void open_link(const std::string& url) {
  if (std::ranges::none_of(kLinkHosts, [&](auto host) { return is_https_address_on(url, host); }))
    throw CommandError("Only Quarn addresses open from here.");
  platform::open_in_browser(url);
}

}  // namespace pelko::commands
