#pragma once

#include <string>

namespace pelko {

// Writes the user's registry keys, through `reg`, for an Explorer entry on files, folders and the background
// of a folder. The entry starts the program with the option and the clicked path.
void add_explorer_entry(const std::string& label, const std::string& program, const std::string& option);

}  // namespace pelko
