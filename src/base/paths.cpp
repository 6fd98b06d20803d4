#include "base/paths.h"

#include <algorithm>

#include "base/text.h"

namespace pelko {
namespace {

// "/a/b/./" gives "/a/b", and "/" the empty text.
std::string_view without_idle_end(std::string_view path) {
  while (path.ends_with('/') || path.ends_with("/.")) path.remove_suffix(1);
  return path;
}

}  // namespace

std::string join_path(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!folder.empty() && !name.empty() && !folder.ends_with('/')) path += '/';
  return path += name;
}

std::optional<std::string_view> parent_path(std::string_view path) {
  const auto bare = without_idle_end(path);
  if (bare.empty()) return std::nullopt;
  const auto halves = split_last(bare, "/");
  const auto parent = halves ? without_idle_end(halves->first) : std::string_view();
  return parent.empty() && path.starts_with('/') ? path.substr(0, 1) : parent;
}

std::optional<std::string_view> last_name(std::string_view path) {
  const auto name = after_last(without_idle_end(path), "/");
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return name;
}

std::vector<std::string_view> path_names(std::string_view path) {
  auto names = split(path, "/");
  std::erase_if(names, [](std::string_view name) { return name.empty() || name == "."; });
  return names;
}

bool is_within(std::string_view path, std::string_view folder) {
  const auto folder_names = path_names(folder);
  const auto names = path_names(path);
  return path.starts_with('/') == folder.starts_with('/') &&
         std::ranges::mismatch(folder_names, names).in1 == folder_names.end();
}

}  // namespace pelko
