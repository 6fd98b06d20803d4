/*
 * Works out the state of files from the CVS lists on disk and the files' own times, without asking
 * a server. Both the search for changes and the selection by path hand a visitor to one folder
 * walk, and judge the entries it meets by the same rules. The lookups of required files, of files
 * in a state and of base revisions build on the selection. Nothing is kept here between calls.
 */
#include "vcs/cvs/walk.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/conflict_marks.h"
#include "vcs/cvs/admin_files.h"
#include "vcs/working_copy.h"

namespace pelko::cvs {
namespace {

constexpr std::size_t kWalkLimit = 300'000;

constexpr auto kDefaultIgnores = std::to_array<std::string_view>(
    {"RCS",          "SCCS",  "CVS.adm", "RCSLOG", "cvslog.*", "tags", "TAGS",  ".make.state",
     ".nse_depinfo", "*~",    "#*",      ".#*",    ",*",       "_$*",  "*$",    "*.old",
     "*.bak",        "*.BAK", "*.orig",  "*.rej",  ".del-*",   "*.a",  "*.olb", "*.o"});

// The order matters: removal and addition are settled by the entry alone, before the disk is
// looked at, so an added file that is gone from the disk still counts as Added, not Missing.
State state_of(const std::string& folder, const Entry& entry) {
  if (entry.is_removed()) return State::Deleted;
  if (entry.is_added()) return State::Added;
  const auto path = join_path(folder, entry.name);
  const auto file = platform::file_info(path);
  if (!file) return State::Missing;
  if (const auto conflict = split_first(entry.timestamp, "+")) {
    // A conflict is over only when the file's time differs from the one after the "+" and no marks
    // are left in it. Saving the file with marks still inside keeps it a Conflict.
    const bool is_solved = parse_timestamp(conflict->second) != file->modified && !has_conflict_marks(path);
    return is_solved ? State::Modified : State::Conflict;
  }
  if (entry.timestamp.starts_with(kMerged)) return State::Modified;
  // What a server leaves on an edited file that it has taken to another branch.
  if (entry.timestamp.starts_with("dummy timestamp")) return State::Modified;
  const auto checked_out = parse_timestamp(entry.timestamp);
  // Any difference counts, not just a later time, so putting an older copy in place shows as
  // Modified. An entry time that cannot be parsed, or a negative time from the disk, proves no
  // change and leaves the file Normal.
  return checked_out && file->modified >= 0 && file->modified != checked_out ? State::Modified
                                                                             : State::Normal;
}

Texts untracked_names(const std::string& folder, const std::vector<Entry>& entries) {
  std::unordered_set<std::string_view> listed(entries.size());
  // Folders are listed too, so a subfolder under version control is not reported as untracked.
  for (const auto& entry : entries) listed.insert(entry.name);
  const auto ignore_file = platform::read_text_file(join_path(folder, ".cvsignore")).value_or("");
  auto patterns = words(ignore_file);
  patterns.insert(patterns.end(), kDefaultIgnores.begin(), kDefaultIgnores.end());

  Texts names;
  const auto on_disk = attempt([&] { return platform::read_folder(folder); });
  if (!on_disk) return names;
  for (const auto& found : *on_disk) {
    if (listed.contains(found.name) || is_admin_name(found.name)) continue;
    const auto matches = [&](std::string_view pattern) { return cvs_ignore_match(pattern, found.name); };
    if (std::ranges::none_of(patterns, matches)) names.push_back(found.name);
  }
  return names;
}

// Gets a folder's path in the copy, its full path and its entries. Answers whether the walk goes on.
using Visitor = std::function<bool(const std::string&, const std::string&, const std::vector<Entry>&)>;

// Depth first, the folder named last first.
void walk_folders(const std::string& root, const std::string& start, const Visitor& visit) {
  // By their real paths, since a link can lead back to a folder above it.
  std::unordered_set<std::string> visited;
  for (Texts stack = {start}; !stack.empty();) {
    const auto relative = std::move(stack.back());
    stack.pop_back();
    const auto folder = attempt([&] { return platform::real_path(join_path(root, relative)); });
    // A folder reached a second time gets no entries, just like one without a readable list, and
    // is passed over. That ends loops through links.
    const auto entries = folder && visited.insert(*folder).second ? read_entries(*folder) : std::nullopt;
    if (!entries) continue;
    // Ends the whole walk, not just this branch of it; folders still on the stack are never
    // visited.
    if (!visit(relative, *folder, *entries)) return;
    for (const auto& entry : *entries) {
      if (entry.is_folder) stack.push_back(join_path(relative, entry.name));
    }
  }
}

// Reads each folder's list once, however many of its entries are asked for.
class EntryIndex {
 public:
  const Entry* find(const std::string& folder, const std::string& name) {
    // An unreadable folder leaves an empty map behind, so it is not read again for the next name.
    const auto [place, is_new] = folders_.try_emplace(folder);
    auto& by_name = place->second;
    if (is_new) {
      for (const auto& entry : read_entries(folder).value_or(std::vector<Entry>()))
        by_name[entry.name] = entry;
    }
    const auto found = by_name.find(name);
    // The pointer stays valid through later calls: a folder's map is filled only once, and
    // rehashing an unordered_map does not move its elements.
    return found == by_name.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<std::string, std::unordered_map<std::string, Entry>> folders_;
};

}  // namespace

std::vector<Change> cvs_entries_walk(const std::string& root, const std::string& start) {
  std::vector<Change> changes;
  std::size_t file_count = 0;
  walk_folders(root, start, [&](const auto& relative, const auto& folder, const auto& entries) {
    const auto report = [&](const std::string& name, State state) {
      if (state != State::Normal) changes.push_back({to_text(join_path(relative, name)), state});
    };
    for (const auto& entry : entries) {
      if (entry.is_folder) continue;
      ++file_count;
      report(entry.name, state_of(folder, entry));
    }
    for (const auto& name : untracked_names(folder, entries)) report(name, State::Untracked);
    // Checked after a whole folder, so the count can pass the limit by that folder's files.
    // Untracked files do not count.
    return file_count <= kWalkLimit;
  });
  return changes;
}

// Each path is first tried as a folder, then as a file in its parent's list. Paths are handled one
// by one, so a file named both directly and through its folder is selected twice.
Selection select_files(const std::string& root, const Texts& paths) {
  Selection selection;
  const auto take = [&](std::string_view relative, const std::string& folder, const Entry& entry) {
    if (entry.is_folder) return;
    selection.files.push_back({join_path(relative, entry.name), folder, entry, state_of(folder, entry)});
  };

  EntryIndex index;
  for (const auto& path : paths) {
    bool is_kept_folder = false;
    walk_folders(root, path, [&](const auto& relative, const auto& folder, const auto& entries) {
      for (const auto& entry : entries) take(relative, folder, entry);
      // Assigns and returns true at once: the walk goes on, and one visited folder is enough to
      // show that the path is a folder with a list.
      return is_kept_folder = true;
    });
    if (is_kept_folder) continue;

    // "src/main.c" is looked up as "main.c" in the list of "src".
    const auto relative = parent_path(path).value_or("");
    const auto folder = join_path(root, relative);
    const auto* entry = index.find(folder, std::string(last_name(path).value_or("")));
    // A folder's entry is no match: it gets here only when the folder's own list could not be
    // read, so the path is unknown.
    if (entry != nullptr && !entry->is_folder) {
      take(relative, folder, *entry);
    } else {
      selection.unknown.push_back(path);
    }
  }
  return selection;
}

std::vector<VersionedFile> require_versioned(const std::string& root, const Texts& paths) {
  auto selection = select_files(root, paths);
  if (!selection.unknown.empty()) throw CommandError(selection.unknown[0] + " is not under version control.");
  return std::move(selection.files);
}

Texts files_in_state(const std::string& root, const Texts& paths, State state) {
  Texts found;
  for (const auto& file : select_files(root, paths).files) {
    if (file.state == state) found.push_back(file.path);
  }
  return found;
}

std::string base_revision(const std::string& root, const std::string& file) {
  const auto files = require_versioned(root, {file});
  // A folder that holds a single file also selects just one: "src" may give "src/main.c".
  // Comparing the names turns that away, and the empty revision then throws.
  const bool is_file = files.size() == 1 && path_names(files[0].path) == path_names(file);
  auto revision = is_file ? files[0].entry.base_revision() : "";
  if (revision.empty()) throw CommandError(file + " has no committed text.");
  return revision;
}

}  // namespace pelko::cvs
