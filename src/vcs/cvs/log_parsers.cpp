/*
 * Turns the output of "cvs log" into revisions, commits and symbolic names. The text is cut into
 * lines once, and spans over them shrink from the front: first to one file, then to its header,
 * then to one revision after another. CVS logs each file by itself, so commits are put together
 * afterwards, from revisions that share a key. The intermediate views point into the output, which
 * must outlive them; the results hold their own copies.
 */
#include "vcs/cvs/log_parsers.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

namespace pelko::cvs {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::string_view kFirstImport = "1.1.1.1";

bool is_rule(std::string_view line, char character, std::size_t length) {
  return line.size() == length && line.find_first_not_of(character) == std::string_view::npos;
}

// All three lines count, since a message may hold any one of them.
bool starts_revision(Lines rest) {
  return rest.size() >= 3 && is_rule(rest[0], '-', 28) && rest[1].starts_with("revision ") &&
         rest[2].starts_with("date:");
}

bool ends_file(Lines rest) {
  // A message may hold such a rule too, so it counts only at the very end or when the next file's
  // first line stands two lines below. Reading the first line needs a non-empty rest, which
  // `take_until` sees to.
  return is_rule(rest[0], '=', 77) && (rest.size() < 3 || rest[2].starts_with("RCS file: "));
}

// Takes the lines off the front, up to where the test holds.
Lines take_until(Lines& rest, bool (*test)(Lines)) {
  std::size_t count = 0;
  while (count < rest.size() && !test(rest.subspan(count))) ++count;
  const auto taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

// Each name with its revision.
std::vector<Halves> symbolic_names(Lines header) {
  std::vector<Halves> names;
  bool is_in_section = false;
  for (const auto line : header) {
    // A line without indentation opens or closes the section, so this also works on the headers of
    // many files in a row.
    if (!line.starts_with(' ') && !line.starts_with('\t')) {
      is_in_section = line.starts_with("symbolic names:");
    } else if (const auto halves = is_in_section ? split_first(line, ":") : std::nullopt) {
      names.emplace_back(trim(halves->first), trim(halves->second));
    }
  }
  return names;
}

std::string cvs_field(std::string_view date_line, std::string_view key) {
  for (const auto field : split(date_line, ";")) {
    if (const auto value = after_prefix(trim(field), key)) return std::string(trim(*value));
  }
  return "";
}

std::string_view without_last_number(std::string_view rev) {
  return split_last(rev, ".").value_or(Halves()).first;
}

// 1.4 before 1.5, and 1.2 before 1.2.4.1, the first of a branch.
std::string previous_revision(std::string_view rev) {
  const auto number = parse_integer<std::uint32_t>(after_last(rev, ".")).value_or(0);
  if (number >= 2) return fmt::format("{}.{}", without_last_number(rev), number - 1);
  return std::string(rev == kFirstImport ? "" : without_last_number(without_last_number(rev)));
}

// Takes one revision off the front.
CvsRevision take_revision(Lines& rest) {
  const auto date_line = rest[2];
  // The caller must have checked the first three lines with `starts_revision`. Dates get dashes
  // whichever way the server writes them, because they are later compared as text.
  CvsRevision revision{.rev = std::string(first_word(trim(after_prefix(rest[1], "revision").value_or("")))),
                       .date = replace_all(cvs_field(date_line, "date:"), "/", "-"),
                       .author = cvs_field(date_line, "author:"),
                       .commitid = cvs_field(date_line, "commitid:"),
                       .is_removal = cvs_field(date_line, "state:") == "dead"};
  // Without this step the search below would stop at once on this same revision, and the caller's
  // loop would not end.
  rest = rest.subspan(3);
  std::vector<std::string_view> message;
  std::ranges::copy_if(take_until(rest, &starts_revision), std::back_inserter(message),
                       [](std::string_view line) { return !line.starts_with("branches: "); });
  revision.message = trim(fmt::to_string(fmt::join(message, "\n")));
  revision.previous = previous_revision(revision.rev);
  return revision;
}

// The names of one file's branches.
class BranchNames {
 public:
  // The branch 1.2.4 is listed as "1.2.0.4".
  explicit BranchNames(Lines header) {
    for (const auto& [name, rev] : symbolic_names(header)) {
      if (contains(rev, ".0.")) by_number_.emplace(replace_all(rev, ".0.", "."), name);
    }
  }

  std::optional<std::string> branch_of(std::string_view rev) const {
    const std::string number(without_last_number(rev));
    // Imports go to 1.1.1, which is the main line of a file until someone changes it.
    if (!contains(number, ".") || number == "1.1.1") return "";
    const auto found = by_number_.find(number);
    return found == by_number_.end() ? std::nullopt : std::optional(std::string(found->second));
  }

 private:
  std::map<std::string, std::string_view> by_number_;
};

void read_file_log(Lines rest, std::vector<CvsRevision>& all) {
  const auto header = take_until(rest, &starts_revision);
  const auto named =
      std::ranges::find_if(header, [](auto line) { return line.starts_with("Working file: "); });
  if (named == header.end()) return;
  const auto file = trim(after_prefix(*named, "Working file: ").value_or(""));
  const BranchNames names(header);

  std::vector<CvsRevision> revisions;
  // Collected in full before the second loop, since a revision's predecessor can come after it in
  // the output.
  std::set<std::string> removals;
  while (!rest.empty()) {
    const auto& revision = revisions.emplace_back(take_revision(rest));
    if (revision.is_removal) removals.insert(revision.rev);
  }
  const bool was_imported = std::ranges::count(revisions, kFirstImport, &CvsRevision::rev) > 0;

  for (auto& revision : revisions) {
    if (was_imported && revision.rev == "1.1" && revision.message == "Initial revision") continue;
    if (revision.is_removal && revision.rev.ends_with(".1") && revision.message.starts_with("file ") &&
        contains(revision.message, " added on branch ")) {
      continue;
    }
    revision.file = file;
    revision.branch = names.branch_of(revision.rev);
    if (removals.contains(revision.previous)) revision.previous.clear();
    all.push_back(std::move(revision));
  }
}

// Without a commit id: what one author did under one message within the same ten minutes.
std::string commit_key(const CvsRevision& revision) {
  if (!revision.commitid.empty()) return revision.commitid;
  // Fifteen characters end at the tens of minutes: "2026-12-26 17:4" covers 17:40 to 17:49, and
  // 17:50 starts another key.
  return fmt::format("{}\x01{}\x01{}", revision.author, revision.message,
                     first_characters(revision.date, 15));
}

}  // namespace

std::vector<CvsRevision> parse_log(std::string_view output) {
  const auto all_lines = lines(output);
  std::vector<CvsRevision> revisions;
  // Each turn stops at a rule or at the end. The rule is skipped, and an empty rest must not be
  // cut further.
  for (Lines rest = all_lines; !rest.empty(); rest = rest.subspan(rest.empty() ? 0 : 1)) {
    read_file_log(take_until(rest, &ends_file), revisions);
  }
  return revisions;
}

std::vector<Commit> group_commits(std::vector<CvsRevision> revisions, std::size_t limit) {
  // Newest first, so the latest revision of a commit supplies its id, date and message.
  std::ranges::stable_sort(revisions, std::greater(), &CvsRevision::date);
  std::vector<Commit> commits;
  std::vector<std::size_t> file_counts;
  std::unordered_map<std::string, std::size_t> places;
  for (const auto& revision : revisions) {
    auto key = commit_key(revision);
    // The loop goes on once the limit is reached, so that older revisions still count towards the
    // listed commits. With a limit of 1, the keys A, B, A give one commit with "(2 files)".
    if (const auto found = places.find(key); found != places.end()) {
      ++file_counts[found->second];
    } else if (commits.size() < limit) {
      places.emplace(std::move(key), commits.size());
      file_counts.push_back(1);
      commits.push_back({.id = revision.commitid.empty() ? revision.label() : revision.commitid,
                         .author = revision.author,
                         .date = std::string(first_characters(revision.date, 19)),
                         .message = std::string(before_first(revision.message, "\n"))});
    }
  }
  for (std::size_t place = 0; place < commits.size(); ++place) {
    if (file_counts[place] > 1) commits[place].message += fmt::format(" ({} files)", file_counts[place]);
  }
  return commits;
}

SymbolicNames parse_symbolic_names(std::string_view output) {
  SymbolicNames names;
  std::unordered_set<std::string_view> seen_branches;
  std::unordered_set<std::string_view> seen_tags;
  for (const auto& [name, rev] : symbolic_names(lines(output))) {
    // A branch has an odd count of numbers, like 1.1.1, or the form 1.2.0.4. A tag names a
    // revision, like 1.4 or 1.2.4.1.
    const bool is_branch = contains(rev, ".0.") || std::ranges::count(rev, '.') % 2 == 0;
    // The lists keep the order of first appearance. A name that is a branch in one file and a tag
    // in another lands in both.
    if ((is_branch ? seen_branches : seen_tags).insert(name).second) {
      (is_branch ? names.branches : names.tags).emplace_back(name);
    }
  }
  return names;
}

}  // namespace pelko::cvs
