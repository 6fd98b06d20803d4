#include "vcs/bzr/parsers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

namespace pelko::bzr {
namespace {

constexpr std::size_t kPathColumn = 4;

// The path in one of the sentences that describe a conflict.
std::string_view conflict_path(std::string_view sentence) {
  // What stands before the path, and what follows it.
  static constexpr std::array<Halves, 10> kForms = {{
      {"Text conflict in ", ""},
      {"Contents conflict in ", ""},
      {"Path conflict: <deleted> / ", ""},
      {"Path conflict: ", " / "},
      {"Conflict adding file ", ".  "},
      {"Conflict adding files to ", ".  "},
      {"Conflict adding id to ", ".  "},
      {"Conflict moving ", " into "},
      {"Conflict because ", " is not versioned, "},
      {"Conflict: can't delete ", " because it is not empty."},
  }};
  for (const auto& [before, after] : kForms) {
    const auto rest = after_prefix(sentence, before);
    if (rest) return after.empty() ? *rest : before_first(*rest, after);
  }
  return before_first(after_prefix(sentence, "Conflict: ").value_or(sentence), " is not a directory, ");
}

// The columns tell of the versioning, the content and the right to execute.
std::optional<State> state_of(char versioning, char content, char execute) {
  if (versioning == '+') return State::Added;
  if (versioning == '?') return State::Untracked;
  if (versioning == 'R') return State::Renamed;
  if (content == 'N') return State::Added;
  if (versioning == '-' || content == 'D') return State::Deleted;
  if (content == 'K' || content == 'M' || execute == '*') return State::Modified;
  return std::nullopt;
}

bool is_date(std::string_view word) { return word.size() == 10 && word[4] == '-' && word[7] == '-'; }

std::string without_tags(std::string_view message, const std::unordered_set<std::string_view>& tags) {
  constexpr std::string_view kMergeMark = "[merge] ";
  const auto mark = message.starts_with(kMergeMark) ? kMergeMark : "";
  const auto halves = split_first(after_prefix(message.substr(mark.size()), "{").value_or(""), "} ");
  if (!halves || !tags.contains(first_word(before_first(halves->first, ", ")))) return std::string(message);
  return std::string(mark).append(halves->second);
}

}  // namespace

std::vector<Change> parse_change(std::string_view output) {
  std::vector<Change> changes;
  Texts conflicts;
  for (const auto line : lines(output)) {
    if (line.size() <= kPathColumn) continue;
    const auto rest = line.substr(kPathColumn);
    if (line[0] == 'C') {
      conflicts.emplace_back(conflict_path(rest));
    } else if (const auto state = state_of(line[0], line[1], line[2])) {
      const bool has_two_paths = line[0] == 'R' || line[1] == 'K';
      changes.push_back({std::string(has_two_paths ? after_last(rest, " => ") : rest), *state});
    }
  }
  mark_conflicts(changes, conflicts);
  return changes;
}

bool shows_pending_merge(std::string_view status) {
  return std::ranges::any_of(lines(status), [](std::string_view line) { return line.starts_with("P "); });
}

std::vector<Commit> parse_log(std::string_view output, const Texts& tags) {
  const std::unordered_set<std::string_view> known_tags(tags.begin(), tags.end());
  std::vector<Commit> commits;
  for (const auto line : lines(output)) {
    const auto halves = split_first(line, ": ");
    if (!halves) continue;
    const auto rest = halves->second;
    const auto pieces = split(rest, " ");
    const auto date = std::ranges::find_if(pieces, is_date);
    if (date == pieces.end()) continue;
    const auto start = static_cast<std::size_t>(date->data() - rest.data());
    commits.push_back({.id = std::string(trim(halves->first)),
                       .author = std::string(trim(rest.substr(0, start))),
                       .date = std::string(*date),
                       .message = without_tags(trim_start(rest.substr(start + date->size())), known_tags)});
  }
  return commits;
}

std::vector<BlameLine> parse_blame(std::string_view output) {
  std::vector<BlameLine> blamed;
  for (const auto line : lines(output)) {
    const auto halves = split_first(line, " | ");
    if (!halves) continue;
    auto head = words(halves->first);
    head.resize(2);
    blamed.push_back({std::string(head[0]), std::string(head[1]), std::string(halves->second)});
  }
  return blamed;
}

Texts parse_branches(std::string_view output) {
  Texts names;
  for (const auto line : lines(output)) {
    const auto name = trim(without_leading(line, "*"));
    if (!name.empty() && name != "(default)") names.emplace_back(name);
  }
  return names;
}

Texts parse_tags(std::string_view output) {
  auto tags = trimmed_lines(output);
  for (auto& tag : tags) tag.resize(first_word(tag).size());
  return tags;
}

std::string parse_value(std::string_view output) {
  const auto value = trim(output);
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && contains("\"'", value.substr(0, 1));
  return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

std::vector<std::pair<std::string, std::string>> parse_branch_settings(std::string_view output) {
  std::vector<std::pair<std::string, std::string>> settings;
  bool of_the_branch = false;
  for (const auto line : lines(output)) {
    if (!line.starts_with(' ')) {
      of_the_branch = line == "branch:";
    } else if (const auto halves = split_first(line, " = "); halves && of_the_branch) {
      settings.emplace_back(trim(halves->first), parse_value(halves->second));
    }
  }
  return settings;
}

}  // namespace pelko::bzr
