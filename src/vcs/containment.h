#pragma once

#include <string>
#include <string_view>

// Keeps the paths that the page sends inside the working copy. Each throws "Outside the working copy.".
namespace pelko {

// By its text alone: the path is not absolute and takes no ".." step.
void require_relative(std::string_view path);

// The full path of something that Pelko opens itself. No link may lead it out of the root.
std::string path_inside(const std::string& root, std::string_view relative);

// The same for a working file that is shown, where two dots in a row are refused anywhere in the path.
std::string working_file_path(const std::string& root, std::string_view file);

}  // namespace pelko
