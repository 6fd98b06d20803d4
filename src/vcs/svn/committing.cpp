#include <algorithm>

#include "base/paths.h"
#include "vcs/path_set.h"
#include "vcs/svn/client.h"

namespace pelko::svn {
namespace {

// A file cannot be committed before the new folders that it lies in.
void add_new_parents(PathSet& targets, const std::vector<Item>& items) {
  PathSet added;
  for (const auto& item : items) {
    // A copied folder would bring all of its files.
    if (item.state == State::Added && !item.copied) added.add(item.path);
  }
  for (const auto& target : targets.list()) {
    for (auto folder = parent_path(target); folder && added.has(*folder); folder = parent_path(*folder)) {
      targets.add(*folder);
    }
  }
}

}  // namespace

// Left to itself svn commits all that lies below a folder, ticked or not. So each path is named singly.
std::string SvnClient::commit(const std::string& message, const Texts& files, const Texts& new_files) const {
  // A folder that has a tick of its own in the list of changes stands for itself alone.
  PathSet whole(files);
  PathSet alone;
  for (const auto& item : status_items()) {
    if (!is_listed_change(item) || !whole.has(item.path)) continue;
    whole.remove(item.path);
    alone.add(item.path);
  }
  for (const auto& file : new_files) whole.add(file);  // A failed commit may have left them added.
  stage(files, new_files);

  const auto items = status_items();
  auto targets = whole;
  for (const auto& item : items) {
    if (item.state != State::Untracked && (alone.has(item.path) || whole.covers(item.path))) {
      targets.add(item.path);
    }
  }
  add_new_parents(targets, items);

  const auto is_left = [&](const Item& item) { return is_listed_change(item) && !targets.has(item.path); };
  if (std::ranges::any_of(items, &Item::properties_changed) && std::ranges::none_of(items, is_left)) {
    for (const auto& path : property_changes_to_commit()) targets.add(path);
  }
  std::vector<Item> needs_newest;
  for (const auto& item : items) {
    if (targets.has(item.path) && (item.properties_changed || item.state == State::Deleted))
      needs_newest.push_back(item);
  }
  if (!needs_newest.empty()) level_revisions(needs_newest);
  return record(message, targets.list());
}

// Changed properties are not listed and cannot be ticked. Those that Pelko's own commands make go with a
// commit that leaves no change behind: an ignore list, and all that a merge has brought.
Texts SvnClient::property_changes_to_commit() const {
  const auto changes = property_changes();
  const bool merging =
      std::ranges::any_of(changes, [](const auto& change) { return change.has(kMergeRecord); });
  Texts paths;
  for (const auto& change : changes) {
    if (merging || change.names == Texts{kIgnoreList}) paths.push_back(change.path);
  }
  return paths;
}

void SvnClient::stage(const Texts& files, const Texts& new_files) const {
  // With "--force", those that a failed commit has added already are no error when the user tries again.
  if (!new_files.empty()) run(args_with_paths({"add", "--parents", "--force"}, new_files));
  Client::stage(files, {});
}

std::string SvnClient::record(const std::string& message, const Texts& files) const {
  // Given no path, svn would take the root.
  const LogMessage log(message);
  auto output = files.empty() ? "" : run(args_with_paths(log.after({"commit", "--depth", "empty"}), files));
  if (is_blank(output)) throw CommandError("Nothing to commit: the ticked files have no changes.");
  return output;
}

}  // namespace pelko::svn
