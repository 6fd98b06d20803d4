#include "vcs/hg/parsers.h"

namespace pelko::hg {
namespace {

std::optional<State> state_of(char letter) {
  switch (letter) {
    case '!':
      return State::Missing;
    case '?':
      return State::Untracked;
    case 'A':
      return State::Added;
    case 'M':
      return State::Modified;
    case 'R':
      return State::Deleted;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<Change> parse_status(std::string_view output) {
  std::vector<Change> changes;
  for (const auto field : split(output, {"\0", 1})) {
    if (field.size() < 3) continue;
    if (const auto state = state_of(field[0])) changes.push_back({std::string(field.substr(2)), *state});
  }
  return changes;
}

Texts parse_unresolved(std::string_view output) {
  Texts paths;
  for (const auto line : lines(output)) {
    if (const auto path = after_prefix(line, "U ")) paths.emplace_back(*path);
  }
  return paths;
}

std::vector<BlameLine> parse_blame(std::string_view output) {
  std::vector<BlameLine> blamed;
  for (const auto line : lines(output)) {
    const auto halves = split_first(line, ": ");
    if (!halves) continue;
    auto head = words(halves->first);
    head.resize(2);
    blamed.push_back(
        {.rev = std::string(head[1]), .author = std::string(head[0]), .text = std::string(halves->second)});
  }
  return blamed;
}

std::optional<std::string> parse_branch_tip(std::string_view output, std::string_view name) {
  for (const auto line : lines(output)) {
    const auto halves = split_first(line, " ");
    if (halves && halves->second == name) return std::string(halves->first);
  }
  return std::nullopt;
}

bool ends_in_glob_syntax(std::string_view ignore_list) {
  bool glob = false;
  for (const auto line : lines(ignore_list)) {
    if (const auto syntax = after_prefix(line, "syntax:")) glob = trim(before_first(*syntax, "#")) == "glob";
  }
  return glob;
}

}  // namespace pelko::hg
