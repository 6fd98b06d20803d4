#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The format in which CVS lists what it has checked out into a folder. Nothing here asks the disk.
namespace pelko::cvs {

// The timestamp of a file into which CVS has merged. After a conflict, "+" and the time of the merge follow.
inline constexpr std::string_view kMerged = "Result of merge";

struct Entry {
  std::string name;
  bool is_folder = false;
  std::string revision;  // "0" when scheduled for addition; with a leading "-" when scheduled for removal.
  std::string timestamp;
  std::string options;
  std::string sticky;  // "T" and a tag, "D" and a date, or empty.

  bool is_added() const { return revision == "0"; }
  bool is_removed() const { return revision.starts_with('-'); }
  // The revision that was checked out; empty when there is none.
  std::string base_revision() const;
  std::string line() const;
};

// "/main.c/1.4/Sat Dec 26 17:49:42 2026/-kb/Tstable" for a file, "D/src////" for a folder.
// The log holds what has changed since, as such lines after "A " (set) or "R " (removed).
std::vector<Entry> parse_entries(std::string_view entries, std::string_view log = "");

// "Sat Dec 26 17:49:42 2026", in UTC. Answers the seconds since 1970.
std::optional<std::int64_t> parse_timestamp(std::string_view timestamp);

// Only "*" is a wildcard.
bool cvs_ignore_match(std::string_view pattern, std::string_view name);

}  // namespace pelko::cvs
