#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vcs/records.h"

namespace pelko::svn {

// A path that "svn status" has something to say about.
struct Item {
  std::string path;
  State state = State::Normal;  // Normal when only its properties have changed.
  bool properties_changed = false;
  bool copied = false;
};

// Whether the user is shown it as a change of a versioned path.
inline bool is_listed_change(const Item& item) {
  return item.state != State::Normal && item.state != State::Untracked;
}

// "A  +    src/main.c": seven columns of letters, a blank, the path.
std::vector<Item> parse_status(std::string_view output);

// "        *        4   src/main.c": whether "status -u" marks any path as different on the server.
bool any_out_of_date(std::string_view output);

struct LastChange {
  std::string rev;
  std::string author;
};

// "M                7        2 ann          src/main.c", by path.
std::unordered_map<std::string, LastChange> parse_verbose_status(std::string_view output);

// "r2 | ann | 2024-05-06 07:08:09 +0000 (Mon, 06 May 2024) | 1 line", an empty line, the message.
std::vector<Commit> parse_log(std::string_view output);

struct ChangedPath {
  std::string path;  // From the top of the repository.
  State state;
  std::string copied_from;
};

// "   A /branches/x (from /trunk:4)", of the first entry of "log -v".
std::vector<ChangedPath> parse_changed_paths(std::string_view output);

struct PropertyChange {
  std::string path;
  Texts names;

  bool has(std::string_view name) const { return std::ranges::count(names, name) > 0; }
};

inline constexpr const char* kIgnoreList = "svn:ignore";
inline constexpr const char* kMergeRecord = "svn:mergeinfo";

// "Property changes on: src", and below it "Added: svn:ignore".
std::vector<PropertyChange> parse_property_changes(std::string_view output);

// "      2 ann               11 May 06 07:08 with blank.txt"
std::vector<TreeEntry> parse_listing(std::string_view output, std::string_view folder);

// "     2        ann int main;"
std::vector<BlameLine> parse_blame(std::string_view output);

}  // namespace pelko::svn
