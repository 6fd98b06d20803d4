// What the next commit holds.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/temporary_file.h"
#include "vcs/conflict_marks.h"
#include "vcs/cvs/admin_files.h"
#include "vcs/cvs/client.h"
#include "vcs/cvs/walk.h"
#include "vcs/ignore_file.h"

namespace pelko::cvs {
namespace {

// CVS deletes such a file, then finds that it cannot schedule the removal, and still reports success.
bool is_pinned(const Entry& entry) { return entry.sticky.starts_with('D') || contains(entry.sticky, "."); }

}  // namespace

std::string CvsClient::record(const std::string& message, const Texts& files) const {
  // Once such a file has been written to, CVS commits it with its conflict marks, and only warns.
  if (const auto in_conflict = files_in_state(root(), files, State::Conflict); !in_conflict.empty()) {
    throw CommandError(in_conflict[0] + " is still conflicted. Fix it and mark it as solved first.");
  }
  const auto revisions = [&] {
    std::map<std::string, std::string> found;
    for (const auto& file : select_files(root(), files).files) found[file.path] = file.entry.revision;
    return found;
  };
  const auto before = revisions();
  // As one argument, a message longer than 128 KiB would keep the client from starting.
  const platform::TemporaryFile log("pelko-message-", message);
  auto output = run(args_with_paths({"commit", "-F", log.path()}, files));
  // A commit passes over a file that was written with the same content, which would then count as modified
  // for ever. "status" notes its new time.
  const auto passed_over = files_in_state(root(), files, State::Modified);
  if (!passed_over.empty()) try_run(args_with_paths({"status"}, passed_over));
  // And reports success though it has made no revision.
  if (revisions() == before) throw CommandError("Nothing to commit: the ticked files have no changes.");
  return output;
}

// For the steps that change the copy before they turn to the server.
void CvsClient::require_server() const { run({"version"}); }

// Only changed, versioned files are named: given an untracked one, "update -C" would move it out of sight.
std::string CvsClient::revert(const Texts& files) const {
  const auto selected = require_versioned(root(), files);
  require_server();
  Texts to_fetch;
  for (const auto& file : selected) {
    if (file.state == State::Normal) continue;
    // The client cannot unschedule an addition and keep the file.
    if (file.state == State::Added) {
      drop_entry(file.folder, file.entry);
      continue;
    }
    // Nor does it replace a file that is in conflict or scheduled for removal: make that a plain change.
    if (file.state == State::Conflict || file.state == State::Deleted) {
      auto entry = file.entry;
      entry.revision = entry.base_revision();
      entry.timestamp = kMerged;
      set_entry(file.folder, entry);
    }
    to_fetch.push_back(file.path);
  }
  return to_fetch.empty() ? "" : run(args_with_paths({"-q", "update", "-C"}, to_fetch));
}

void CvsClient::add_folder(const std::string& folder) const {
  if (folder.empty() || read_cvs_root(join_path(root(), folder))) return;
  add_folder(std::string(parent_path(folder).value_or("")));
  Client::add_files({folder});
}

// CVS adds a folder without what it holds, and a file only in a folder that it knows.
void CvsClient::add_files(const Texts& files) const {
  Texts plain_files;
  bool has_folder = false;
  for (auto pending = files; !pending.empty();) {
    const auto path = std::move(pending.back());
    pending.pop_back();
    const auto info = platform::link_info(join_path(root(), path));
    if (info && info->is_folder) {
      has_folder = true;
      add_folder(path);
      for (const auto& change : cvs_entries_walk(root(), path)) {
        if (change.state == State::Untracked) pending.push_back(change.path);
      }
      continue;
    }
    // The client would follow the link, and put its own files wherever that leads.
    if (platform::file_info(join_path(root(), path)).value_or(platform::FileInfo()).is_folder) {
      throw CommandError(path + " is a link to a folder, which CVS cannot keep.");
    }
    if (info) add_folder(std::string(parent_path(path).value_or("")));
    plain_files.push_back(path);
  }
  std::ranges::sort(plain_files);
  plain_files.erase(std::unique(plain_files.begin(), plain_files.end()), plain_files.end());
  if (!plain_files.empty() || !has_folder) Client::add_files(plain_files);
}

// "-f" deletes whatever is named before anything is checked, even a file that CVS has no copy of.
void CvsClient::remove_files(const Texts& files) const {
  for (const auto& file : require_versioned(root(), files)) {
    if (is_pinned(file.entry)) {
      throw CommandError(fmt::format("{} is at an old revision. Go back to the latest first.", file.path));
    }
  }
  require_server();
  run(args_with_paths({"remove", "-f"}, files));
}

void CvsClient::resolve(const Texts& files) const {
  const auto in_conflict = files_in_state(root(), files, State::Conflict);
  require_no_conflict_marks(root(), files);
  require_no_conflict_marks(root(), in_conflict);
  // A binary file gets no marks, and to CVS its conflict lasts until it has been written again.
  for (const auto& file : in_conflict) {
    const auto path = join_path(root(), file);
    platform::replace_file(path, platform::read_file(path));
  }
}

std::string CvsClient::ignore(const std::string& folder, const std::string& pattern) const {
  // White space would part the pattern in two.
  const auto name = fmt::to_string(fmt::join(words(folder_list_pattern(pattern)), "*"));
  return add_ignore(pattern, name, join_path(join_path(root(), folder), ".cvsignore"));
}

}  // namespace pelko::cvs
