#pragma once

#include <optional>
#include <string>

namespace pelko {

// The path of Tandrelview, sought anew at every call in the places of all three systems.
std::optional<std::string> find_compare_tool();

}  // namespace pelko
