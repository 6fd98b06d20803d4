#include "vcs/containment.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"

namespace pelko {
namespace {

void require(bool inside) {
  if (!inside) throw CommandError("Outside the working copy.");
}

}  // namespace

void require_relative(std::string_view path) {
  require(!path.starts_with('/') && std::ranges::count(path_names(path), "..") == 0);
}

std::string path_inside(const std::string& root, std::string_view relative) {
  require_relative(relative);
  auto path = join_path(root, relative);
  // A path whose links cannot be followed cannot be opened either, and opening it says why.
  const auto real = attempt([&] { return platform::real_path(path); });
  require(!real || is_within(*real, platform::real_path(root)));
  return path;
}

std::string working_file_path(const std::string& root, std::string_view file) {
  require(!contains(file, ".."));
  return path_inside(root, file);
}

}  // namespace pelko
