#include <unordered_set>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/temporary_file.h"
#include "vcs/git/client.h"
#include "vcs/ignore_file.h"
#include "vcs/path_set.h"

namespace pelko::git {
namespace {

// To bring a file back, Git deletes a folder that has taken its place, or a file that has taken the place of
// its folder, with whatever they hold.
void require_room_for(const std::string& root, const std::string& file) {
  for (std::optional<std::string_view> path = file; path && !path->empty(); path = parent_path(*path)) {
    const auto info = platform::link_info(join_path(root, *path));
    const bool needs_folder = *path != file;
    if (info && info->is_folder != needs_folder) {
      throw CommandError(
          to_text(fmt::format("{} is in the way of bringing {} back. Move it first.", *path, file)));
    }
  }
}

}  // namespace

std::vector<StatusEntry> GitClient::status_within(const Texts& files) const {
  const PathSet wanted(files);
  // Asked for these paths alone, Git would not see the other half of a rename.
  auto entries = parse_status(status_bytes());
  std::erase_if(entries, [&](const StatusEntry& entry) { return !wanted.covers(entry.change.path); });
  return entries;
}

Texts GitClient::vacated_paths(const std::vector<StatusEntry>& entries) const {
  Texts paths;
  for (const auto& entry : entries) {
    if (!entry.renamed_from.empty() && !platform::link_info(join_path(root(), entry.renamed_from))) {
      paths.push_back(entry.renamed_from);
    }
  }
  return paths;
}

// The commit takes the versioned files from the disk by itself. "add" would refuse those that were removed,
// and those in an ignored folder.
void GitClient::stage(const Texts& files, const Texts& /*new_files*/) const {
  Texts untracked;
  for (const auto& entry : status_within(files)) {
    if (entry.change.state == State::Untracked) untracked.push_back(entry.change.path);
  }
  if (!untracked.empty()) add_files(untracked);
}

std::string GitClient::record(const std::string& message, const Texts& files) const {
  // On the command line, a long message would pass the system's limit.
  const platform::TemporaryFile message_file("pelko-message-", message);
  const auto with_message = "--file=" + message_file.path();
  // A merge can only be committed whole.
  if (try_run({"rev-parse", "--verify", "MERGE_HEAD"}) && covers_every_change(files)) {
    return run({"commit", "--all", with_message});
  }
  auto paths = vacated_paths(status_within(files));
  paths.insert(paths.end(), files.begin(), files.end());
  return run(args_with_paths({"commit", with_message}, paths));
}

std::string GitClient::revert(const Texts& files) const {
  const auto entries = status_within(files);
  // "restore" would delete a newly added file, whose content is nowhere else: it only leaves the index.
  Texts added;
  for (const auto& entry : entries) {
    if (entry.newly_added) added.push_back(entry.change.path);
    if (entry.change.state == State::Deleted) require_room_for(root(), entry.change.path);
  }
  const std::unordered_set<std::string_view> is_added(added.begin(), added.end());
  auto restored = vacated_paths(entries);
  for (const auto& path : restored) require_room_for(root(), path);
  for (const auto& file : files) {
    if (!is_added.contains(file)) restored.push_back(file);
  }

  std::string output;
  if (!restored.empty()) {
    auto arguments = args_with_paths({"restore", "--staged", "--worktree", "--source=HEAD"}, restored);
    for (const auto& file : added) arguments.push_back(":(exclude,literal)" + file);
    output = run(arguments);
  }
  if (!added.empty()) run(args_with_paths({"reset", "--quiet"}, added));
  return output;
}

void GitClient::remove_files(const Texts& files) const { run(args_with_paths({"rm", "-r"}, files)); }

void GitClient::resolve(const Texts& files) const { add_files(files); }

std::string GitClient::ignore(const std::string& /*folder*/, const std::string& pattern) const {
  // A line that begins with "#" would be a comment.
  return add_ignore(pattern, pattern.starts_with('#') ? "\\" + pattern : pattern,
                    join_path(root(), ".gitignore"));
}

}  // namespace pelko::git
