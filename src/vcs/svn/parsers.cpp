#include "vcs/svn/parsers.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "vcs/common_parsers.h"

namespace pelko::svn {
namespace {

constexpr std::size_t kStatusPathColumn = 8;

// Answers the next word, and leaves the text at the white space behind it.
std::string_view take_word(std::string_view& text) {
  text = trim_start(text);
  const auto word = first_word(text);
  text.remove_prefix(word.size());
  return word;
}

// Tells the lines about a path from headings, summaries and the remarks on a move or a tree conflict.
bool is_status_line(std::string_view line) {
  if (line.starts_with("        >")) return false;
  return line.size() > kStatusPathColumn && contains(" ACDMR?!", line.substr(0, 1)) &&
         contains(" CM", line.substr(1, 1)) && contains(" C", line.substr(6, 1)) && line[7] == ' ';
}

State state_of(std::string_view line) {
  // Of the text, of a property, and of the tree.
  if (line[0] == 'C' || line[1] == 'C' || line[6] == 'C') return State::Conflict;
  switch (line[0]) {
    case '?':
      return State::Untracked;
    case 'A':
      return State::Added;
    case 'D':
      return State::Deleted;
    case 'M':
    case 'R':
      return State::Modified;
    case '!':
      return State::Missing;
    default:
      return State::Normal;
  }
}

std::optional<State> state_of_action(char action) {
  switch (action) {
    case 'A':
      return State::Added;
    case 'D':
      return State::Deleted;
    // "R" is a path replaced: deleted and added again in one commit, a copy perhaps. It is no move.
    case 'M':
    case 'R':
      return State::Modified;
    default:
      return std::nullopt;
  }
}

// "/branches/x (from /trunk:4)" gives both paths; none for a path that is no copy.
std::optional<Halves> split_copy(std::string_view text) {
  const auto revision = split_last(text, ":");
  if (!revision || !text.ends_with(')')) return std::nullopt;
  if (!parse_integer<unsigned long>(without_trailing(revision->second, ")"))) return std::nullopt;
  return split_last(revision->first, " (from ");
}

// Where " May 06 07:08 " or " May 06  2024 " begins: the columns before it vary in width and may be empty.
std::optional<std::size_t> find_listing_date(std::string_view line) {
  constexpr std::string_view kShape = " Aaa 00 ...00 ";
  const auto fits = [](char found, char shape) {
    if (shape == 'A') return found >= 'A' && found <= 'Z';
    if (shape == 'a') return found >= 'a' && found <= 'z';
    if (shape == '0') return found >= '0' && found <= '9';
    return shape == '.' || found == shape;
  };
  const auto* date = std::search(line.begin(), line.end(), kShape.begin(), kShape.end(), fits);
  if (date == line.end()) return std::nullopt;
  return date - line.begin();
}

}  // namespace

std::vector<Item> parse_status(std::string_view output) {
  std::vector<Item> items;
  for (const auto line : lines(output)) {
    if (!is_status_line(line)) continue;
    // Not trimmed: "a " and "a" are two files.
    items.push_back({.path = std::string(line.substr(kStatusPathColumn)),
                     .state = state_of(line),
                     .properties_changed = line[1] != ' ',
                     .copied = line[3] == '+'});
  }
  return items;
}

bool any_out_of_date(std::string_view output) {
  return std::ranges::any_of(lines(output), [](std::string_view line) {
    return line.size() > kStatusPathColumn && line[kStatusPathColumn] == '*';
  });
}

std::unordered_map<std::string, LastChange> parse_verbose_status(std::string_view output) {
  constexpr std::size_t kAuthorWidth = 12;
  std::unordered_map<std::string, LastChange> changes;
  for (auto line : lines(output)) {
    if (!is_status_line(line) || line.starts_with('?')) continue;
    line.remove_prefix(kStatusPathColumn);
    take_word(line);  // The revision that the entry is at.
    const auto rev = take_word(line);
    // A longer name pushes the path to the right.
    const auto author_end = line.find(' ', 1 + kAuthorWidth);
    if (author_end == std::string_view::npos) continue;
    changes[std::string(line.substr(author_end + 1))] = {std::string(rev),
                                                         std::string(trim(line.substr(0, author_end)))};
  }
  return changes;
}

std::vector<Commit> parse_log(std::string_view output) {
  constexpr std::size_t kDateLength = 25;
  const auto all = lines(output);
  std::vector<Commit> commits;
  for (std::size_t at = 0; at < all.size(); ++at) {
    const auto fields = split(all[at], " | ");
    if (!all[at].starts_with('r') || fields.size() < 3) continue;
    // The header counts the lines of the message, which may look like anything.
    const auto count = parse_integer<unsigned>(first_word(fields.back())).value_or(0);
    const auto message = count > 0 && at + 2 < all.size() ? all[at + 2] : "";
    commits.push_back({std::string(fields[0]), std::string(fields[1]),
                       std::string(first_characters(fields[2], kDateLength)), std::string(message)});
    at += std::size_t{1} + count;
  }
  return commits;
}

std::vector<ChangedPath> parse_changed_paths(std::string_view output) {
  std::vector<ChangedPath> paths;
  for (const auto line : lines(output)) {
    if (line.empty()) break;  // The message follows.
    const auto entry = after_prefix(line, "   ").value_or("");
    if (entry.size() < 3 || entry.substr(1, 2) != " /") continue;
    const auto state = state_of_action(entry[0]);
    const auto [path, source] = split_copy(entry.substr(2)).value_or(Halves(entry.substr(2), ""));
    if (state) paths.push_back({std::string(path), *state, std::string(source)});
  }
  return paths;
}

std::vector<PropertyChange> parse_property_changes(std::string_view output) {
  std::vector<PropertyChange> changes;
  for (const auto line : lines(output)) {
    if (const auto path = after_prefix(line, "Property changes on: "))
      changes.push_back({std::string(*path)});
    for (const char* action : {"Added: ", "Modified: ", "Deleted: "}) {
      const auto name = after_prefix(line, action);
      if (name && !changes.empty()) changes.back().names.emplace_back(*name);
    }
  }
  return changes;
}

std::vector<TreeEntry> parse_listing(std::string_view output, std::string_view folder) {
  constexpr std::size_t kDateWidth = 14;  // With the blanks around it.
  std::vector<TreeEntry> entries;
  for (const auto line : lines(output)) {
    const auto date_at = find_listing_date(line);
    if (!date_at) continue;
    const auto name = line.substr(*date_at + kDateWidth);
    if (name.empty() || name == "./") continue;
    auto head = line.substr(0, *date_at);
    const auto rev = take_word(head);
    const auto date = fmt::format("{}", fmt::join(words(line.substr(*date_at, kDateWidth)), " "));
    entries.push_back(browse_entry(folder, name, name.ends_with('/'), rev, take_word(head), date));
  }
  return entries;
}

std::vector<BlameLine> parse_blame(std::string_view output) {
  std::vector<BlameLine> blamed;
  for (auto line : lines(output)) {
    const auto rev = take_word(line);
    const auto rest = trim_start(line);
    const auto [author, text] = split_first(rest, " ").value_or(Halves(rest, ""));
    blamed.push_back({std::string(rev), std::string(author), std::string(without_leading(text, " "))});
  }
  return blamed;
}

}  // namespace pelko::svn
