#include "vcs/listing.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/working_copy.h"

namespace pelko {
namespace {

std::vector<TreeEntry> tree_entry_order(std::vector<TreeEntry> entries) {
  std::vector<std::tuple<bool, std::string, std::size_t>> keys;
  keys.reserve(entries.size());
  for (const auto& entry : entries) keys.emplace_back(!entry.dir, lower_case(entry.name), keys.size());
  std::ranges::sort(keys);

  std::vector<TreeEntry> sorted;
  sorted.reserve(entries.size());
  for (const auto& key : keys) sorted.push_back(std::move(entries[std::get<std::size_t>(key)]));
  return sorted;
}

// The changes as seen from one folder, looked up by the name of an entry in it.
class FolderChanges {
 public:
  FolderChanges(const std::string& folder, const std::vector<Change>& changes) {
    const auto prefix = folder.empty() ? "" : folder + "/";
    for (const auto& change : changes) {
      const auto inner = after_prefix(without_trailing(change.path, "/"), prefix);
      if (!inner || inner->empty()) continue;
      if (contains(*inner, "/")) {
        auto& state = below_.try_emplace(before_first(*inner, "/"), State::Outdated).first->second;
        if (change.state != State::Outdated) state = State::Modified;
      } else {
        own_.try_emplace(*inner, change.state);
        if (may_be_off_the_disk(change.state)) absent_.emplace_back(*inner, &change);
      }
    }
  }

  State state_of(std::string_view name, bool is_folder) const {
    if (const auto own = own_.find(name); own != own_.end()) return own->second;
    const auto below = below_.find(name);
    return is_folder && below != below_.end() ? below->second : State::Normal;
  }

  // Gives the changes that have no entry on disk one of their own.
  void add_absent_entries(std::vector<TreeEntry>& entries) const {
    if (absent_.empty()) return;
    std::unordered_set<std::string> listed;
    for (const auto& entry : entries) listed.insert(entry.name);
    for (const auto& [name, change] : absent_) {
      if (!listed.emplace(name).second) continue;
      entries.push_back({.name = std::string(name), .path = change->path, .state = change->state});
    }
  }

 private:
  static bool may_be_off_the_disk(State state) {
    return state == State::Deleted || state == State::Missing || state == State::Outdated;
  }

  std::unordered_map<std::string_view, State> own_;
  std::unordered_map<std::string_view, State> below_;
  std::vector<std::pair<std::string_view, const Change*>> absent_;
};

}  // namespace

std::vector<TreeEntry> list_folder(const Client& client, std::string_view sub,
                                   const std::vector<Change>& changes) {
  const std::string folder(without_trailing(sub, "/"));
  const FolderChanges changed(folder, changes);
  std::vector<TreeEntry> entries;
  for (auto& on_disk : platform::read_folder(join_path(client.root(), folder))) {
    if (is_admin_name(on_disk.name)) continue;
    const auto name = to_text(std::move(on_disk.name));
    entries.push_back({.name = name,
                       .path = join_path(folder, name),
                       .dir = on_disk.is_folder,
                       .state = changed.state_of(name, on_disk.is_folder)});
  }
  client.describe_entries(folder, entries);
  changed.add_absent_entries(entries);
  return tree_entry_order(std::move(entries));
}

std::vector<TreeEntry> list_tree(const Client& client, std::string_view sub, const std::string& rev,
                                 const Login& login) {
  const std::string folder(without_leading(without_trailing(sub, "/"), "/"));
  auto entries = tree_entry_order(client.list_repository(folder, rev, login));
  const auto same = [](const TreeEntry& a, const TreeEntry& b) { return a.name == b.name && a.dir == b.dir; };
  entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
  return entries;
}

}  // namespace pelko
