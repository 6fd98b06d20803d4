#include "vcs/ignore_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"

namespace pelko {

bool lists_pattern(std::string_view list, std::string_view pattern) {
  return std::ranges::count(lines(list), pattern, &trim) > 0;
}

std::string folder_list_pattern(std::string_view pattern) {
  const auto name = without_trailing(pattern, "/");
  if (!name.empty() && !contains(name, "/")) return std::string(name);
  throw CommandError("Each folder has an ignore list of its own. Open the folder and give the name alone.");
}

std::string ignored_from_now_on(std::string_view pattern) {
  return fmt::format("{} is ignored from now on.", pattern);
}

std::string already_ignored(std::string_view pattern) {
  return fmt::format("{} is already ignored.", pattern);
}

std::string add_ignore(std::string_view pattern, const std::string& line, const std::string& path,
                       std::string_view first_line) {
  auto list = platform::read_file_if_present(path).value_or("");
  if (lists_pattern(list, line)) return already_ignored(pattern);

  if (list.empty()) list = first_line;
  if (!list.empty() && !list.ends_with('\n')) list += '\n';
  platform::create_folders(std::string(parent_path(path).value_or(".")));
  platform::replace_file(path, list + line + "\n");
  return ignored_from_now_on(pattern);
}

}  // namespace pelko
