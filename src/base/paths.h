#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths as texts with "/" between the names. Nothing here asks the disk, and nothing is normalised: a path
// keeps the form in which it was written.
namespace pelko {

// An empty folder or name gives the other alone.
std::string join_path(std::string_view folder, std::string_view name);

// The path without its last name: empty for a single relative name, none for "/" and for the empty path.
std::optional<std::string_view> parent_path(std::string_view path);

// None for "/", for the empty path and for one that ends in "..". A last "." does not count.
std::optional<std::string_view> last_name(std::string_view path);

// The names in the path, without the empty ones and ".".
std::vector<std::string_view> path_names(std::string_view path);

// Whether the path is the folder or lies below it, compared name by name.
bool is_within(std::string_view path, std::string_view folder);

}  // namespace pelko
