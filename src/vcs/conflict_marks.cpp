#include "vcs/conflict_marks.h"

#include <algorithm>

#include "base/paths.h"
#include "platform/files.h"

namespace pelko {

bool has_conflict_marks(const std::string& path) {
  // Read as bytes: the clients put their marks into files of any encoding.
  const auto bytes = attempt([&] { return platform::read_file(path); }).value_or("");
  return std::ranges::any_of(lines(bytes), [](std::string_view line) {
    return line.starts_with("<<<<<<< ") || line.starts_with(">>>>>>> ");
  });
}

void require_no_conflict_marks(const std::string& root, const Texts& files) {
  for (const auto& file : files) {
    if (has_conflict_marks(join_path(root, file))) {
      throw CommandError(file + " still has conflict marks (<<<<<<< / >>>>>>>). Fix them first.");
    }
  }
}

}  // namespace pelko
