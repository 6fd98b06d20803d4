#include "lib/commands/desktop.h"

#include <algorithm>

#include "base/text.h"

namespace pelko::commands {
namespace {

constexpr const char* kOpenOption = "--open";

}  // namespace

std::optional<std::string> startup_path(Application& application) {
  if (application.start_path_taken.exchange(true)) return std::nullopt;
  const auto& arguments = application.arguments;
  const auto option = std::ranges::find(arguments, kOpenOption);
  if (arguments.end() - option < 2) return std::nullopt;
  return to_text(*std::next(option));
}

}  // namespace pelko::commands
