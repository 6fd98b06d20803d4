// The state of the working copy, and its differences.

#include <future>
#include <unordered_map>
#include <unordered_set>

#include "base/paths.h"
#include "vcs/cvs/admin_files.h"
#include "vcs/cvs/client.h"
#include "vcs/cvs/parsers.h"
#include "vcs/cvs/walk.h"

namespace pelko::cvs {
namespace {

// A server that does not answer must not keep the local changes from being shown.
constexpr std::chrono::seconds kCheckLimit(12);

// A conflict takes the place of a local change; an outdated file is listed only when it has none.
void fold_in(std::vector<Change>& changes, const std::vector<Change>& from_server) {
  std::unordered_set<std::string_view> conflicts;
  for (const auto& change : from_server) {
    if (change.state == State::Conflict) conflicts.insert(change.path);
  }
  std::erase_if(changes, [&](const Change& change) { return conflicts.contains(change.path); });

  std::unordered_set<std::string> listed;
  for (const auto& change : changes) listed.insert(change.path);
  for (const auto& change : from_server) {
    if (change.state == State::Outdated && conflicts.contains(change.path)) continue;
    if (listed.insert(change.path).second) changes.push_back(change);
  }
}

void describe(TreeEntry& shown, const Entry& entry) {
  const bool has_letter = entry.sticky.starts_with('T') || entry.sticky.starts_with('D');
  shown.rev = entry.base_revision();
  shown.tag = entry.sticky.substr(has_letter ? 1 : 0);
  shown.date = entry.timestamp;
  if (entry.is_removed()) shown.state = State::Deleted;
  if (entry.is_added()) shown.state = State::Added;
}

}  // namespace

std::string CvsClient::query(Texts arguments, const Login& login) const {
  // Without "-n" even a read rewrites "Entries" and locks the repository, in the way of other commands.
  arguments.insert(arguments.begin(), "-nq");
  return run_for_bytes(arguments, {.login = login, .accept_failed_output = true});
}

std::vector<Change> CvsClient::working_status() const {
  // The walk of the disk needs no answer from the server, and the server none from the walk.
  auto check = std::async(std::launch::async, [this] {
    return try_run({"-nq", "update"}, {.accept_failed_output = true, .time_limit = kCheckLimit});
  });
  auto changes = local_changes();
  if (const auto checked = check.get()) fold_in(changes, parse_update_check(*checked));
  return changes;
}

std::vector<Change> CvsClient::local_changes() const { return cvs_entries_walk(root()); }

void CvsClient::describe_entries(const std::string& folder, std::vector<TreeEntry>& entries) const {
  const auto listed = read_entries(join_path(root(), folder)).value_or(std::vector<Entry>());
  std::unordered_map<std::string_view, const Entry*> files(listed.size());
  for (const auto& entry : listed) {
    if (!entry.is_folder) files[entry.name] = &entry;
  }
  for (auto& shown : entries) {
    if (const auto found = files.find(shown.name); found != files.end()) {
      describe(shown, *found->second);
    } else if (!shown.dir && shown.state == State::Normal) {
      shown.state = State::Untracked;
    }
  }
}

std::string CvsClient::remote_address() const { return read_cvs_root(root()).value_or(""); }

std::string CvsClient::committed_bytes(const std::string& file) const {
  const auto revision = base_revision(root(), file);
  return query(args_with_paths({"update", "-p", "-r", revision}, {file}));
}

std::vector<BlameLine> CvsClient::blame(const std::string& file) const {
  // Left to itself, CVS annotates the newest revision of the main line, wherever the copy is.
  const auto revision = base_revision(root(), file);
  return parse_annotate(text_for_page(query(args_with_paths({"annotate", "-r", revision}, {file}))));
}

std::string CvsClient::diff(const std::string& file) const {
  return text_for_page(query(args_with_paths({"diff", "-u"}, {file})));
}

std::string CvsClient::patch() const { return std::string(without_untracked(query({"diff", "-uN"}))); }

}  // namespace pelko::cvs
