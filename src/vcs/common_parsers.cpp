#include "vcs/common_parsers.h"

#include <set>

#include "base/paths.h"

namespace pelko {

TreeEntry browse_entry(std::string_view folder, std::string_view name, bool dir, std::string_view rev,
                       std::string_view author, std::string_view date) {
  name = without_trailing(name, "/");
  return {.name = std::string(name),
          .path = join_path(folder, name),
          .dir = dir,
          .rev = std::string(rev),
          .date = std::string(date),
          .author = std::string(author)};
}

std::vector<TreeEntry> parse_path_list(std::string_view output, std::string_view folder,
                                       std::string_view rev) {
  const auto prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::set<std::pair<std::string_view, bool>> seen;
  std::vector<TreeEntry> entries;
  for (const auto line : lines(output)) {
    // A name may begin or end with blanks.
    const auto inner = after_prefix(line, prefix).value_or("");
    const auto name = before_first(inner, "/");
    const bool dir = contains(inner, "/");
    if (!name.empty() && seen.emplace(name, dir).second)
      entries.push_back(browse_entry(folder, name, dir, rev));
  }
  return entries;
}

std::vector<Commit> parse_field_log(std::string_view output) {
  std::vector<Commit> commits;
  for (const auto line : lines(output)) {
    const auto fields = split(line, "\x1f");
    if (fields.size() != 4) continue;
    commits.push_back(
        {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
  }
  return commits;
}

}  // namespace pelko
