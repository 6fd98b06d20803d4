#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/application.h"

namespace pelko {

enum class RunsOn { MainThread, Worker, BlockingPool };

struct Command {
  std::string_view name;
  std::array<std::string_view, 4> keys;  // Of the body's parameters, in their order.
  RunsOn runs_on;
  // Decodes the arguments, runs the body and answers its value as JSON.
  std::string (*run)(const Command&, Application&, std::string_view arguments);
};

// Null for a name that is not in the table.
const Command* find_command(std::string_view name);

}  // namespace pelko
