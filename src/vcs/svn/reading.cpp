#include <future>

#include "vcs/svn/client.h"

namespace pelko::svn {
namespace {

// As the patch names it. A path outside the working copy stays as it is.
std::string relative_to_copy(const std::string& path, std::string_view copy_in_repository) {
  const std::string top(without_trailing(copy_in_repository, "/"));
  if (without_trailing(path, "/") == top) return ".";
  return std::string(after_prefix(path, top + "/").value_or(path));
}

}  // namespace

std::vector<Item> SvnClient::status_items() const { return parse_status(run({"status"})); }

std::vector<Change> SvnClient::working_status() const {
  std::vector<Change> changes;
  for (auto& item : status_items()) {
    if (item.state != State::Normal) changes.push_back({std::move(item.path), item.state});
  }
  return changes;
}

std::vector<PropertyChange> SvnClient::property_changes() const {
  return parse_property_changes(run(plain_diff({"--properties-only"})));
}

void SvnClient::describe_entries(const std::string& folder, std::vector<TreeEntry>& entries) const {
  const auto output = try_run(args_with_paths({"status", "-v", "--depth", "immediates"}, {folder}));
  const auto last_changes = parse_verbose_status(output.value_or(""));
  for (auto& entry : entries) {
    const auto last = last_changes.find(entry.path);
    if (last == last_changes.end()) continue;
    entry.rev = last->second.rev;
    entry.author = last->second.author;
  }
}

std::string SvnClient::root_info(const std::string& item, const std::string& revision,
                                 const Login& login) const {
  Texts arguments = {"info", "--show-item", item};
  if (!revision.empty()) arguments.insert(arguments.end(), {"-r", revision});
  return std::string(trim(run(arguments, {.login = login})));
}

std::string SvnClient::remote_address() const { return root_info("url"); }

std::vector<Commit> SvnClient::read_log(const std::optional<std::string>& file, std::size_t limit) const {
  const auto log = [&](const char* range) {
    return run(args_with_paths({"log", "-l", std::to_string(limit), "-r", range}, {file.value_or(".")}));
  };
  // svn's own range ends at the revision of the last update, before the commits made since. It serves for a
  // path that the newest revision no longer has.
  const auto newest = attempt([&] { return log("HEAD:0"); });
  auto commits = parse_log(newest ? *newest : log("BASE:0"));
  std::erase_if(commits, [](const Commit& commit) { return commit.id == "r0"; });  // The empty repository.
  return commits;
}

Revision SvnClient::show_revision(const std::string& id) const {
  const auto number = revision_number(id);
  auto patch = std::async(std::launch::async, [&] { return run(plain_diff({"-c", number})); });
  // Before its branch was made, the copy's folder lay elsewhere.
  auto url_then = std::async(std::launch::async,
                             [&] { return attempt([&] { return root_info("relative-url", number); }); });
  const auto changed = parse_changed_paths(run({"log", "-v", "-r", number}));
  const auto then = url_then.get();
  const auto folder = percent_decode(without_leading(then ? *then : root_info("relative-url"), "^"));

  Revision revision{.id = id, .patch = patch.get()};
  for (const auto& change : changed) {
    revision.files.push_back({relative_to_copy(change.path, folder), change.state});
  }
  return revision;
}

std::vector<BlameLine> SvnClient::blame(const std::string& file) const {
  return parse_blame(run(args_with_paths({"blame"}, {file})));
}

std::string SvnClient::committed_bytes(const std::string& file) const {
  return run_for_bytes({"cat", pegged(local_path(file), "BASE")});
}

std::string SvnClient::diff(const std::string& file) const {
  // Only in this form does "diff" read an "@" as the other commands do.
  return run(plain_diff({"--old", pegged(local_path(file), "BASE"), "--new", operand(file)}));
}

std::string SvnClient::patch() const {
  // A moved file would otherwise be deleted by the patch, and its text be missing from it.
  return run_for_bytes(plain_diff({"--show-copies-as-adds"}));
}

}  // namespace pelko::svn
