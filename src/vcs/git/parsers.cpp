/*
 * Turns the text that Git prints into records for status, history, changed files, blame, trees and
 * the reflog. Each parser is a free function that keeps nothing between calls, so they can be
 * called in any order. Output with NUL bytes is cut at those, the rest into lines, and pieces that
 * are too short or of another shape are skipped, not reported. Git's letters become a State by two
 * separate mappings, one for the work tree and one for commits.
 */
#include "vcs/git/parsers.h"

#include "vcs/common_parsers.h"

namespace pelko::git {
namespace {

constexpr std::size_t kHashLength = 40;
constexpr std::size_t kShownHashLength = 8;

// The length is given because a string_view made from "\0" alone would end at the NUL and be
// empty.
std::vector<std::string_view> nul_fields(std::string_view output) { return split(output, {"\0", 1}); }

// Where the whole text is hex digits the search gives npos, which exceeds any length, so a bare
// hash passes too.
bool starts_with_hash(std::string_view text) {
  return text.size() >= kHashLength && text.find_first_not_of("0123456789abcdefABCDEF") >= kHashLength;
}

// The order of the tests decides: "AA" and "DD" are conflicts before they can count as added or
// deleted, "AD" is Added, "MD" is Deleted, and "C " falls through to Modified.
State working_state(char index, char work_tree) {
  const bool on_both_sides = index == work_tree && (index == 'A' || index == 'D');
  if (index == 'U' || work_tree == 'U' || on_both_sides) return State::Conflict;
  if (index == '?') return State::Untracked;
  if (index == 'A') return State::Added;
  if (index == 'R') return State::Renamed;
  return index == 'D' || work_tree == 'D' ? State::Deleted : State::Modified;
}

State committed_state(std::string_view status) {
  if (status.starts_with('A')) return State::Added;
  if (status.starts_with('D')) return State::Deleted;
  return status.starts_with('R') ? State::Renamed : State::Modified;
}

}  // namespace

std::vector<StatusEntry> parse_status(std::string_view output) {
  const auto fields = nul_fields(output);
  std::vector<StatusEntry> entries;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto field = fields[i];
    if (field.size() < 4) continue;
    const auto has = [&](char letter) { return field[0] == letter || field[1] == letter; };
    const auto state = working_state(field[0], field[1]);
    StatusEntry entry{.change = {std::string(field.substr(3)), state, field[0] != ' ' && field[0] != '?'},
                      .newly_added = state != State::Conflict && (has('A') || has('C'))};
    // The old path is a field of its own and would otherwise be read as the next entry. A copy's
    // source is skipped but not kept.
    if (has('R') || has('C')) ++i;
    if (has('R') && i < fields.size()) entry.renamed_from = fields[i];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<Commit> parse_log(std::string_view output) {
  std::vector<Commit> commits;
  for (const auto line : lines(output)) {
    const auto fields = split(line, "\x1f");
    if (fields.size() < 4) continue;
    const auto parents = words(fields.size() > 4 ? fields[4] : "");
    commits.push_back({.id = std::string(fields[0]),
                       .author = std::string(fields[1]),
                       .date = std::string(fields[2]),
                       .message = std::string(fields[3]),
                       .parents = Texts(parents.begin(), parents.end())});
  }
  return commits;
}

std::vector<Change> parse_name_status(std::string_view output) {
  const auto fields = nul_fields(output);
  std::vector<Change> changes;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto status = fields[i];
    if (status.empty()) continue;
    // A score follows the letter where there are two paths. A merge's "RR" has one.
    const bool two_paths = (status[0] == 'R' || status[0] == 'C') && parse_integer<int>(status.substr(1));
    // From "R100" at 0 this moves to the new name at 2, and the loop then goes on to the next
    // status at 3.
    i += two_paths ? 2 : 1;
    if (i < fields.size() && !fields[i].empty()) {
      changes.push_back({std::string(fields[i]), committed_state(status)});
    }
  }
  return changes;
}

std::vector<BlameLine> parse_blame(std::string_view output) {
  std::vector<BlameLine> blamed;
  BlameLine next;
  for (const auto line : lines(output)) {
    if (line.starts_with('\t')) {
      next.text = line.substr(1);
      // The tab line closes a record. The exchange empties `next`, so no author or hash carries
      // over to the following line.
      blamed.push_back(std::exchange(next, {}));
    } else if (const auto author = after_prefix(line, "author ")) {
      next.author = *author;
    } else if (starts_with_hash(line)) {
      next.rev = line.substr(0, kShownHashLength);
    }
  }
  return blamed;
}

std::vector<TreeEntry> parse_tree(std::string_view output, std::string_view folder, std::string_view rev) {
  std::vector<TreeEntry> entries;
  for (const auto field : nul_fields(output)) {
    const auto halves = split_first(field, "\t");
    if (!halves || halves->second.empty()) continue;
    entries.push_back(browse_entry(folder, halves->second, contains(halves->first, " tree "), rev));
  }
  return entries;
}

std::optional<std::string> parse_branch_left(std::string_view reflog) {
  for (const auto line : lines(reflog)) {
    // A move that began on no branch names the whole hash.
    const auto from = before_first(after_prefix(line, "checkout: moving from ").value_or(""), " ");
    // Moves that began on a bare hash are passed over, so an older line can give the answer.
    if (!from.empty() && !starts_with_hash(from)) return std::string(from);
  }
  return std::nullopt;
}

}  // namespace pelko::git
