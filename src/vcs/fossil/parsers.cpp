/*
 * Turns the text that Fossil prints into changes, branches, blamed lines and failures, by matching
 * fixed words, prefixes and columns line by line. Status and brief diff share one column-based
 * reader, and the other parsers scan the lines for themselves. Lines of an unknown form are mostly
 * passed over without an error, so an empty result means only that nothing matched. No state is
 * kept between calls, and the paths are copied out, so a caller may pass the output of a run
 * directly.
 */
#include "vcs/fossil/parsers.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace pelko::fossil {
namespace {

using StateWords = std::map<std::string_view, State>;

// The path is found by its column, as it may begin with a blank.
std::vector<Change> parse_worded_paths(std::string_view output, const StateWords& states, std::size_t width) {
  std::vector<Change> changes;
  for (const auto line : lines(output)) {
    const auto word = first_word(line);
    const auto state = states.find(word);
    // A word longer than the padding pushes its path along: at width 10, "EDITED" has its path at
    // column 11, but "ADDED_BY_MERGE", with 14 letters, at column 15.
    const auto column = std::max(word.size(), width) + 1;
    // The length check drops a line without a path and keeps the column within the line. A word
    // outside the table, such as "MERGED_WITH", is followed by no path to report.
    if (state != states.end() && line.size() > column) {
      changes.push_back({std::string(line.substr(column)), state->second});
    }
  }
  return changes;
}

}  // namespace

std::vector<Change> parse_changes(std::string_view output) {
  static const StateWords kStates = {
      {"ADDED", State::Added},
      {"ADDED_BY_MERGE", State::Added},
      {"ADDED_BY_INTEGRATE", State::Added},
      {"EDITED", State::Modified},
      {"UPDATED_BY_MERGE", State::Modified},
      {"UPDATED_BY_INTEGRATE", State::Modified},
      {"UNEXEC", State::Modified},
      {"UNLINK", State::Modified},
      {"SYMLINK", State::Modified},
      {"EXECUTABLE", State::Modified},
      {"DELETED", State::Deleted},
      {"MISSING", State::Missing},
      {"RENAMED", State::Renamed},
      {"CONFLICT", State::Conflict},
      {"EXTRA", State::Untracked},
  };
  auto changes = parse_worded_paths(output, kStates, 10);
  // Of a rename only the new name is kept: "a.c  ->  b.c" becomes "b.c".
  for (auto& change : changes) change.path = std::string(after_last(change.path, "  ->  "));
  return changes;
}

bool shows_pending_merge(std::string_view changes) {
  return std::ranges::any_of(lines(changes), [](std::string_view line) {
    return line.starts_with("MERGED_WITH ") || line.starts_with("INTEGRATE ");
  });
}

std::vector<Change> parse_brief_diff(std::string_view output) {
  static const StateWords kStates = {
      {"ADDED", State::Added}, {"CHANGED", State::Modified}, {"DELETED", State::Deleted}};
  return parse_worded_paths(output, kStates, 7);
}

std::vector<Change> parse_paths(std::string_view output, State state) {
  std::vector<Change> changes;
  for (const auto line : lines(output)) {
    if (!is_blank(line)) changes.push_back({std::string(line), state});
  }
  return changes;
}

Texts parse_merge_deletions(std::string_view output) {
  Texts paths;
  for (const auto line : lines(output)) {
    if (const auto path = after_prefix(line, "DELETE ")) paths.emplace_back(*path);
  }
  return paths;
}

std::vector<Unmergeable> parse_unmergeable(std::string_view plan) {
  using enum Unmergeable::Reason;
  std::vector<Unmergeable> found;
  for (const auto line : lines(plan)) {
    if (const auto rest = after_prefix(line, "***** Cannot merge binary file ")) {
      found.push_back({std::string(before_first(*rest, ", original copy")), Binary});
    } else if (const auto added = after_prefix(line, "ADD ")) {
      if (const auto halves = split_last(*added, " - overwrites an unmanaged file"))
        found.push_back({std::string(halves->first), Unversioned});
    } else if (const auto merged = after_prefix(line, "ADDED ")) {
      if (const auto halves = split_last(*merged, " (overwrites an unmanaged file)"))
        found.push_back({std::string(halves->first), Unversioned});
    } else if (const auto conflict = after_prefix(line, "CONFLICT ")) {
      if (const auto halves = split_last(*conflict, " - edited locally but deleted by update"))
        found.push_back({std::string(halves->first), Deleted});
    }
  }
  // The plan's order is kept, as an update reports the first entry.
  return found;
}

BranchList parse_branches(std::string_view output) {
  BranchList branches;
  for (const auto line : lines(output)) {
    // The private mark goes first, so that "#* secret" still shows its star. With no star at all,
    // the current branch stays empty, which callers test for.
    const auto marked = trim(after_prefix(line, "#").value_or(line));
    const auto current = after_prefix(marked, "* ");
    if (current) branches.current = *current;
    if (!marked.empty()) branches.all.emplace_back(current.value_or(marked));
  }
  return branches;
}

std::vector<BlameLine> parse_blame(std::string_view output) {
  std::vector<BlameLine> blamed;
  for (const auto line : lines(output)) {
    // Only the first ": " divides, so code such as "case a: b" stays whole.
    const auto halves = split_first(line, ": ");
    if (!halves) continue;
    const auto head = words(halves->first);
    if (head.size() < 3) continue;
    blamed.push_back({std::string(head.front()), std::string(head.back()), std::string(halves->second)});
  }
  return blamed;
}

std::optional<std::string> find_transfer_failure(std::string_view output, std::string_view errors) {
  // A refusal by the server counts even over ssh, so it is looked for before the greeting is
  // excused.
  for (const auto line : lines(output)) {
    if (line.starts_with("Error: ")) return std::string(line);
  }
  // Once ssh has reached the server, what it printed was its greeting.
  if (contains(before_first(output, "\n"), " ssh://") && contains(output, "Round-trips:"))
    return std::nullopt;

  auto complaints = trimmed_lines(errors);
  // Stars set off mere warnings, of a fork or of a wrong clock.
  std::erase_if(complaints, [](const std::string& line) { return line.starts_with("***"); });
  if (complaints.empty()) return std::nullopt;
  return fmt::to_string(fmt::join(complaints, "\n"));
}

}  // namespace pelko::fossil
