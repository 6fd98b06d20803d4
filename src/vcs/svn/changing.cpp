#include <algorithm>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/ignore_file.h"
#include "vcs/path_set.h"
#include "vcs/svn/client.h"

namespace pelko::svn {
namespace {

// Reverting a copied or moved folder deletes it, with the new files in it, whose text is nowhere else.
void require_no_new_files_lost(const std::vector<Item>& items, const PathSet& reverted) {
  PathSet copies;
  for (const auto& item : items) {
    if (item.copied && reverted.covers(item.path)) copies.add(item.path);
  }
  for (const auto& item : items) {
    const bool is_new = item.state == State::Untracked || (item.state == State::Added && !item.copied);
    if (is_new && copies.covers(item.path)) {
      throw CommandError(item.path + " would be deleted with its folder. Move it out of there first.");
    }
  }
}

// Reverting a copied file deletes it, as it does the file that a tree conflict left scheduled for adding
// again, which holds the user's edit. A new file's text stays on the disk, as svn leaves an added file.
std::vector<std::pair<std::string, std::string>> copied_files_texts(const std::string& root,
                                                                    const std::vector<Item>& items,
                                                                    const PathSet& reverted) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& item : items) {
    if (!item.copied || !reverted.covers(item.path)) continue;
    const auto path = join_path(root, item.path);
    const auto info = platform::link_info(path);
    if (!info || info->is_folder) continue;
    if (auto bytes = platform::read_file_if_present(path)) texts.emplace_back(path, std::move(*bytes));
  }
  return texts;
}

}  // namespace

std::string SvnClient::revert(const Texts& files) const {
  const auto items = status_items();
  require_no_new_files_lost(items, PathSet(files));
  const auto kept = copied_files_texts(root(), items, PathSet(files));
  // Without a depth, a folder's files keep their changes.
  auto output = run(args_with_paths({"revert", "--depth", "infinity"}, files));
  for (const auto& [path, bytes] : kept) {
    if (!platform::link_info(path)) platform::replace_file(path, bytes);
  }
  forget_undone_merge();
  return output;
}

// Once its last change is reverted, a merge's record must go too. It is not listed, and svn would skip those
// changes in every later merge.
void SvnClient::forget_undone_merge() const {
  const auto items = status_items();
  if (std::ranges::none_of(items, &Item::properties_changed) ||
      std::ranges::any_of(items, is_listed_change)) {
    return;
  }
  for (const auto& change : property_changes()) {
    if (!change.has(kMergeRecord)) continue;
    const auto base =
        try_run({"propget", "--no-newline", kMergeRecord, pegged(local_path(change.path), "BASE")});
    run(args_with_paths(base ? Texts{"propset", kMergeRecord, *base} : Texts{"propdel", kMergeRecord},
                        {change.path}));
  }
}

void SvnClient::add_files(const Texts& files) const {
  // The folder view leads into untracked folders too.
  run(args_with_paths({"add", "--parents"}, files));
}

void SvnClient::remove_files(const Texts& files) const { run(args_with_paths({"delete"}, files)); }

void SvnClient::resolve(const Texts& files) const {
  // Without a depth, the conflicts in a folder stay though svn reports success.
  run(args_with_paths({"resolve", "--accept", "working", "--depth", "infinity"}, files));
}

void SvnClient::require_no_conflicts() const {
  for (const auto& item : status_items()) {
    if (item.state == State::Conflict) {
      throw CommandError(item.path + " is still conflicted. Fix it and mark it as solved first.");
    }
  }
}

std::string SvnClient::ignore(const std::string& folder, const std::string& pattern) const {
  const auto name = folder_list_pattern(pattern);
  const auto target = operand(folder);

  const auto list = try_run({"propget", kIgnoreList, target}).value_or("");
  if (lists_pattern(list, name)) return already_ignored(pattern);
  run({"propset", kIgnoreList, "--", std::string(trim_start(fmt::format("{}\n{}", trim_end(list), name))),
       target});
  return pattern + " is ignored from now on (commit the folder to share it).";
}

}  // namespace pelko::svn
