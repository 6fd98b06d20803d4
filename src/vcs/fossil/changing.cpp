#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/temporary_file.h"
#include "vcs/conflict_marks.h"
#include "vcs/fossil/client.h"
#include "vcs/fossil/parsers.h"
#include "vcs/ignore_file.h"

namespace pelko::fossil {
namespace {

CommandError unfit_name(const std::string& file) {
  return CommandError{"Fossil cannot keep a file of this name: " + file};
}

// Blanks and commas would part a glob into several.
std::string quoted_glob(const std::string& glob) {
  if (glob.find_first_of(" \t,") == std::string::npos) return glob;
  return fmt::format("{0}{1}{0}", contains(glob, "\"") ? '\'' : '"', glob);
}

// The line of the ignore list for a pattern that was given in this folder, relative to the root.
std::string ignore_line(std::string_view folder, const std::string& pattern) {
  const bool is_bare_name = !pattern.starts_with('*') && !contains(without_trailing(pattern, "/"), "/");
  if (!is_bare_name) return quoted_glob(pattern);
  // A glob is matched against the whole path, so a bare name would only count in the root. As the other
  // systems read it, it counts in the folder and in every folder below.
  return fmt::format("{},{}", quoted_glob(join_path(folder, pattern)),
                     quoted_glob(join_path(folder, "*/" + pattern)));
}

}  // namespace

std::string FossilClient::operand(const std::string& file) const {
  // It would be read as "/", and so name another file.
  if (contains(file, "\\")) throw unfit_name(file);
  // Fossil looks for some of its options even behind "--".
  return "./" + file;
}

std::string FossilClient::record(const std::string& message, const Texts& files) const {
  const bool whole = merge_pending() && covers_every_change(files);
  // A file that was added and then deleted is forgotten by now, and naming it would fail the commit.
  auto named = files;
  const auto known = known_paths();
  std::erase_if(named, [&](const std::string& file) {
    return !known.contains(std::string(without_trailing(file, "/"))) &&
           !platform::link_info(join_path(root(), file));
  });
  // No name at all would mean every change.
  if (named.empty()) named = files;
  // The warnings are questions, which would refuse every binary file and every file with CR LF line ends.
  // On the command line, a long message would pass the system's limit.
  const platform::TemporaryFile message_file("pelko-message-", message);
  return run(args_with_paths({"commit", "--no-warnings", "--message-file=" + message_file.path()},
                             whole ? Texts() : named));
}

std::string FossilClient::revert(const Texts& files) const {
  // A merge left pending without its changes would go into the next commit as if it had been made.
  const bool whole = merge_pending() && covers_every_change(files);
  return run(args_with_paths({"revert"}, whole ? Texts() : files));
}

void FossilClient::add_files(const Texts& files) const {
  if (files.empty()) return;
  // Fossil ends with code 0 whatever it could not add.
  for (const auto& file : files) {
    if (!platform::link_info(join_path(root(), file))) throw CommandError("not found: " + file);
  }
  // Forced, or it asks about a file that the ignore list matches.
  run(args_with_paths({"add", "--force"}, files));
  const auto left_out = trimmed_lines(run(args_with_paths({"extras"}, files)));
  if (!left_out.empty()) throw unfit_name(left_out.front());
}

void FossilClient::remove_files(const Texts& files) const {
  // Fossil would pass over such a file, and end with code 0.
  const auto known = known_paths();
  for (const auto& file : files) {
    if (!known.contains(std::string(without_trailing(file, "/")))) {
      throw CommandError(file + " is not under version control.");
    }
  }
  require_no_edits(files);
  // Without "--hard" the files stay on the disk.
  run(args_with_paths({"rm", "--hard"}, files));
}

void FossilClient::resolve(const Texts& files) const {
  Texts checked;
  for (const auto& file : files) {
    const auto info = platform::link_info(join_path(root(), file));
    if (!info || !info->is_folder) {
      checked.push_back(file);
      continue;
    }
    // A folder stands for the changed files in it.
    for (auto& change : parse_changes(run(args_with_paths({"changes"}, {file})))) {
      checked.push_back(std::move(change.path));
    }
  }
  require_no_conflict_marks(root(), checked);
}

std::string FossilClient::ignore(const std::string& folder, const std::string& pattern) const {
  return add_ignore(pattern, ignore_line(folder, pattern), join_path(root(), ".fossil-settings/ignore-glob"));
}

bool FossilClient::merge_pending() const { return shows_pending_merge(run({"changes"})); }

std::unordered_set<std::string> FossilClient::known_paths() const {
  const auto listing = run({"ls"});
  std::unordered_set<std::string> known;
  for (const auto line : lines(listing)) {
    for (std::optional path = line; path && known.emplace(*path).second;) path = parent_path(*path);
  }
  return known;
}

void FossilClient::require_no_edits(const Texts& paths) const {
  if (paths.empty()) return;
  for (const auto& change : parse_changes(run(args_with_paths({"changes"}, paths)))) {
    if (change.state == State::Added || change.state == State::Modified || change.state == State::Conflict) {
      throw CommandError(change.path + " has changes that would be lost. Commit or revert them first.");
    }
  }
}

}  // namespace pelko::fossil
