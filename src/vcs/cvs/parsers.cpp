/*
 * Turns what the cvs client prints into records, and splits an address into a root and a module.
 * Update checks and annotations skip lines of another shape, while the reader of a failed update's
 * errors answers none at the first foreign line, because its caller drops entries on the strength
 * of the answer. Addresses go the other way, into the client's arguments, so the root is checked
 * before it is handed out.
 */
#include "vcs/cvs/parsers.h"

#include <algorithm>

#include "vcs/common_parsers.h"
#include "vcs/cvs/entries.h"

namespace pelko::cvs {
namespace {

// ":ext;CVS_RSH=program:" and ":ext=program:" name a program, and ssh reads a host "-o..." as an option.
bool is_harmless_root(std::string_view root) {
  if (root.starts_with('/')) return true;
  // A root such as "host:/path", with no leading colon, is refused, since it names no method to
  // check.
  const auto halves = root.starts_with(':') ? split_first(root.substr(1), ":") : std::nullopt;
  if (!halves) return false;
  const auto [method, place] = *halves;
  const auto is_harmless = [](std::string_view piece) {
    // ":ext;CVS_RSH=program:" gives the pieces "ext", which has no "=", and "CVS_RSH=program",
    // whose key "cvs_rsh" is none of these three, so the root is refused.
    const auto key = lower_case(before_first(piece, "="));
    return !contains(piece, "=") || key == "proxy" || key == "proxyport" || key == "redirect";
  };
  return std::ranges::all_of(split(method, ";"), is_harmless) && !place.starts_with('-') &&
         !contains(before_first(place, "/"), "@-");
}

}  // namespace

std::vector<Change> parse_update_check(std::string_view output) {
  std::vector<Change> changes;
  for (const auto line : lines(output)) {
    if (line.size() < 3 || line[1] != ' ') continue;
    const std::string path(trim(line.substr(2)));
    if (line[0] == 'C') changes.push_back({path, State::Conflict});
    if (line[0] == 'U' || line[0] == 'P') changes.push_back({path, State::Outdated});
  }
  return changes;
}

std::optional<Texts> parse_deleted_while_edited(std::string_view errors) {
  Texts paths;
  for (const auto line : lines(errors)) {
    const auto told = split_first(line, ": conflict: `");
    // The phrase must end the line: whatever follows it leaves the second half filled, and the
    // line counts as foreign.
    const auto path = split_last(told ? told->second : "", "' is modified but no longer in the repository");
    if (path && path->second.empty()) {
      paths.emplace_back(path->first);
    } else if (line != "rcsmerge: warning: conflicts during merge" &&
               !contains(line, ": conflicts found in ")) {
      return std::nullopt;
    }
  }
  return paths;
}

// A last line without a line break has no second half, so the rest becomes empty and the loop
// ends.
std::string_view without_untracked(std::string_view output) {
  while (output.starts_with("? ")) output = split_first(output, "\n").value_or(Halves()).second;
  return output;
}

std::vector<BlameLine> parse_annotate(std::string_view output) {
  std::vector<BlameLine> blamed;
  for (const auto line : lines(output)) {
    // Splits at the first "): ", so source text that holds the same characters stays whole.
    const auto halves = split_first(line, "): ");
    const auto head = halves ? split_first(halves->first, "(") : std::nullopt;
    if (!head) continue;
    blamed.push_back({std::string(trim(head->first)), std::string(first_word(trim(head->second))),
                      std::string(halves->second)});
  }
  return blamed;
}

std::vector<TreeEntry> parse_listing(std::string_view output, std::string_view folder) {
  std::vector<TreeEntry> listed;
  for (const auto& entry : parse_entries(output)) {
    listed.push_back(browse_entry(folder, entry.name, entry.is_folder, entry.revision, "", entry.timestamp));
  }
  return listed;
}

std::optional<Address> parse_address(std::string_view address) {
  address = trim(address);
  const auto root = first_word(address);
  const auto module = trim(address.substr(root.size()));
  if (module.empty() || !is_harmless_root(root)) return std::nullopt;
  return Address{std::string(root), std::string(module)};
}

}  // namespace pelko::cvs
