#include "lib/command_table.h"

#include <algorithm>

#include "lib/command_row.h"
#include "lib/commands/projects.h"

namespace pelko {
namespace {

using enum RunsOn;

constexpr std::array kCommands = {
    row<commands::repos>("repos", Worker),
    row<commands::add_repo>("add_repo", Worker, "path"),
    row<commands::remove_repo>("remove_repo", Worker, "path"),
    row<commands::discover>("discover", BlockingPool),
};

}  // namespace

const Command* find_command(std::string_view name) {
  const auto* found = std::ranges::find(kCommands, name, &Command::name);
  return found == kCommands.end() ? nullptr : found;
}

}  // namespace pelko
