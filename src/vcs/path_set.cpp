#include "vcs/path_set.h"

#include <fmt/format.h>

#include "base/paths.h"

namespace pelko {

PathSet::PathSet(const Texts& paths) {
  for (const auto& path : paths) add(path);
}

void PathSet::add(std::string_view path) {
  const auto names = path_names(path);
  paths_.insert(names.empty() ? "." : fmt::format("{}", fmt::join(names, "/")));
}

void PathSet::remove(std::string_view path) { paths_.erase(std::string(path)); }

bool PathSet::covers(std::string_view path) const {
  for (std::optional folder = without_trailing(path, "/"); folder; folder = parent_path(*folder)) {
    if (has(*folder)) return true;
  }
  return has(".");
}

}  // namespace pelko
