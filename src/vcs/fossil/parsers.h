#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcs/records.h"

namespace pelko::fossil {

// "EDITED     src/main.c" or "RENAMED    a.c  ->  b.c": a word padded to ten columns, a blank, the path. With
// "--differ", "EXTRA      notes.txt" for a file that is not under version control.
std::vector<Change> parse_changes(std::string_view output);

// "MERGED_WITH 5330de13...", among the changes.
bool shows_pending_merge(std::string_view changes);

// "CHANGED src/main.c", from a brief diff of a check-in.
std::vector<Change> parse_brief_diff(std::string_view output);

// "src/main.c": one path a line, each given this state.
std::vector<Change> parse_paths(std::string_view output, State state);

// "DELETE src/main.c", among the steps of a merge.
Texts parse_merge_deletions(std::string_view output);

// What a merge or an update would do to a file that Fossil cannot merge, ending with code 0 all the same.
struct Unmergeable {
  enum class Reason {
    Binary,       // "***** Cannot merge binary file a.bin": one side takes the place of the other.
    Unversioned,  // "ADD a.txt - overwrites an unmanaged file": the file in the way is moved aside.
    Deleted,      // "CONFLICT a.txt - edited locally but deleted by update": the file is left unversioned.
  };
  std::string path;
  Reason reason;
};
std::vector<Unmergeable> parse_unmergeable(std::string_view plan);

// " * trunk" for the current branch, "   feature" for another, and "#" in front of a private one.
BranchList parse_branches(std::string_view output);

// "8c7a5a1dce 2024-01-15           ann: int main;"
std::vector<BlameLine> parse_blame(std::string_view output);

// What went wrong in a pull or a push, which end with code 0 regardless. A server's refusal is a line of the
// output, "Error: not authorized to write"; the rest, such as "cannot connect to host", is among the errors.
std::optional<std::string> find_transfer_failure(std::string_view output, std::string_view errors);

}  // namespace pelko::fossil
