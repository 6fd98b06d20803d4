#include "vcs/git/client.h"

namespace pelko::git {
namespace {

// "diff HEAD" would take index.lock, and would follow the user's settings for colour and for other tools.
Texts working_diff() { return {"diff-index", "--patch", "--find-renames", "HEAD"}; }

}  // namespace

std::string GitClient::status_bytes() const {
  return run_for_bytes({"status", "--porcelain=v1", "-z", "--untracked-files=all"});
}

std::vector<Change> GitClient::working_status() const {
  std::vector<Change> changes;
  for (auto& entry : parse_status(text_for_page(status_bytes()))) changes.push_back(std::move(entry.change));
  return changes;
}

std::vector<Commit> GitClient::read_log(const std::optional<std::string>& file, std::size_t limit) const {
  Texts arguments = {"log", "-n", std::to_string(limit), "--date=iso",
                     "--pretty=format:%h%x1f%an%x1f%ad%x1f%s%x1f%p"};
  // A stash is kept as commits of its own, which are no part of the history.
  const auto scope =
      file ? args_with_paths({"--follow"}, {*file}) : Texts{"--exclude=refs/stash", "--all", "--topo-order"};
  arguments.insert(arguments.end(), scope.begin(), scope.end());
  return parse_log(run(arguments));
}

Revision GitClient::show_revision(const std::string& id) const {
  // "--" keeps the id from being read as a file, and "-z" the names from being quoted. Of a merge, Git would
  // show only the lines that differ from every parent, so nothing of a clean one. What a merge brought is its
  // change to the first parent.
  return {
      .id = id,
      .files = parse_name_status(
          run({"show", "--diff-merges=first-parent", "--name-status", "-z", "--format=", id, "--"})),
      .patch = run({"show", "--diff-merges=first-parent", "--format=", "--patch", "--no-color", id, "--"})};
}

std::vector<BlameLine> GitClient::blame(const std::string& file) const {
  // Blame takes a plain path, not a pattern.
  return parse_blame(run({"blame", "--line-porcelain", "--", "./" + file}));
}

std::vector<TreeEntry> GitClient::list_repository(const std::string& folder, const std::string& rev,
                                                  const Login& /*login*/) const {
  // The newest is that of the copy's branch as last fetched, or its own where it was never sent. Only a
  // copy on no branch lists the server's main line.
  auto listed = rev;
  if (listed.empty()) listed = trim(try_run({"rev-parse", "--abbrev-ref", "@{upstream}"}).value_or(""));
  if (const auto branch = current_branch(); listed.empty() && branch != "HEAD")
    listed = "refs/heads/" + branch;
  if (listed.empty()) listed = trim(try_run({"rev-parse", "--abbrev-ref", "origin/HEAD"}).value_or(""));
  if (listed.empty()) listed = "HEAD";
  const auto tree = folder.empty() ? listed : listed + ":" + folder;
  return parse_tree(run({"ls-tree", "-z", "--", tree}), folder, listed);
}

std::string GitClient::committed_bytes(const std::string& file) const {
  // "show" takes a name that it cannot find for a pattern.
  return run_for_bytes({"cat-file", "blob", "HEAD:" + file});
}

std::string GitClient::diff(const std::string& file) const {
  return run(args_with_paths(working_diff(), {file}));
}

std::string GitClient::patch() const {
  auto arguments = working_diff();
  // Without its binary files the patch would not apply.
  arguments.insert(arguments.end(), {"--binary", "--"});
  return run_for_bytes(arguments);
}

}  // namespace pelko::git
