#include <algorithm>
#include <future>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/bzr/client.h"
#include "vcs/bzr/parsers.h"
#include "vcs/guards.h"

namespace pelko::bzr {
namespace {

// The address of a branch inside the copy. A bare name would be tried as a folder first.
std::string colocated(const std::string& name) { return "co:" + name; }

// Where Bazaar cannot put both sides of a file into it, as for a binary file or one that the other side
// deleted, the file is gone and each side is kept beside it.
std::string sides_kept(const std::string& root, const std::vector<Change>& changes) {
  std::string told;
  for (const auto& change : changes) {
    const auto path = join_path(root, change.path);
    if (change.state != State::Conflict || platform::link_info(path)) continue;
    Texts kept;
    for (const auto& [side, whose] : {std::pair{".THIS", "yours"}, std::pair{".OTHER", "the other side"}}) {
      if (platform::link_info(path + side))
        kept.push_back(fmt::format("{}{} ({})", change.path, side, whose));
    }
    if (!kept.empty()) told += fmt::format("\n{} is kept as {}.", change.path, fmt::join(kept, " and "));
  }
  return told;
}

}  // namespace

std::string BazaarClient::current_branch() const { return ask({"nick"}); }

BranchList BazaarClient::list_branches() const {
  auto current = std::async(std::launch::async, [this] { return current_branch(); });
  auto all = branch_names(layout());
  BranchList branches = {.current = current.get(), .all = std::move(all)};
  if (std::ranges::count(branches.all, branches.current) == 0) {
    branches.all.insert(branches.all.begin(), branches.current);
  }
  return branches;
}

Texts BazaarClient::tags() const { return parse_tags(run({"tags"})); }

std::string BazaarClient::switch_branch(const std::string& name) const {
  require_no_pending_merge();
  const auto kept = layout();
  const auto location = location_of(name, kept);
  if (kept == Layout::Standalone && location != name) name_main_line();
  return run_merging({"switch", location});
}

std::string BazaarClient::create_branch(const std::string& name) const {
  // The name becomes a folder's. After a slash, Bazaar could not open the copy again.
  if (name == "." || name == "..") throw CommandError("Give the branch a name.");
  if (name.find_first_of("/\\") != std::string::npos) {
    throw CommandError("Give the branch a name without slashes.");
  }
  require_no_pending_merge();
  const auto revision = tree_revision();
  const auto kept = layout();
  if (kept == Layout::Bound || kept == Layout::Linked)
    return run({"switch", "-b", "-r", revision, name}, kTellingRun);

  if (kept == Layout::Standalone) name_main_line();
  auto output = run({"switch", "-b", "-r", revision, colocated(name)}, kTellingRun);
  // Its parent is the branch beside it: a push or a pull would succeed without reaching any server.
  try_run({"config", "--remove", "--scope=branch", "parent_location"});
  return output;
}

void BazaarClient::tag(const std::string& name) const { run({"tag", "-r", tree_revision(), name}); }

std::string BazaarClient::merge(const std::string& from) const {
  // Bazaar refuses a merge beside uncommitted changes and names none ("has uncommitted changes").
  require_clean_copy(*this, "commit or revert them first, then merge");
  auto output = run_merging({"merge", location_of(from, layout())});
  // Its "Nothing to do." could be taken for a merge that was made.
  return merge_pending() ? output : "Nothing to merge.";
}

std::string BazaarClient::run_merging(const Texts& arguments, const Login& login) const {
  try {
    auto output = run(arguments, {.login = login, .with_notices = true});
    return output + sides_kept(root(), working_status());
  } catch (const CommandError& error) {
    throw CommandError(error.what() + sides_kept(root(), working_status()));
  }
}

// "switch" would refuse too, but only after a branch has been made.
void BazaarClient::require_no_pending_merge() const {
  if (merge_pending()) throw CommandError("A merge is pending. Commit or revert it first.");
}

BazaarClient::Layout BazaarClient::layout() const {
  if (!platform::exists(join_path(root(), ".bzr/branch/location"))) {
    return setting("bound") == "True" ? Layout::Bound : Layout::Standalone;
  }
  return platform::exists(join_path(root(), ".bzr/branches")) ? Layout::Colocated : Layout::Linked;
}

Texts BazaarClient::branch_names(Layout layout) const {
  const auto arguments = layout == Layout::Bound ? Texts{"branches", "-R", ":bound/.."} : Texts{"branches"};
  return parse_branches(try_run(arguments).value_or(""));
}

std::string BazaarClient::location_of(const std::string& name, Layout layout) const {
  if (std::ranges::count(branch_names(layout), name) == 0) return name;
  if (layout == Layout::Bound) return ":bound/../" + name;
  return layout == Layout::Linked ? ":this/../" + name : colocated(name);
}

void BazaarClient::name_main_line() const {
  const auto named = colocated(replace_all(current_branch(), "/", "-"));
  run({"branch", "--no-tree", ".", named});

  // The copy has the history and the tags, but none of the settings, such as the server's address.
  run({"config", "-d", named, "--remove", "--scope=branch", "parent_location"});
  for (auto [name, value] : parse_branch_settings(run({"config", "--scope=branch"}))) {
    // A named branch would read a relative parent from another folder.
    if (name == "parent_location" && value.starts_with("../")) value = "file://" + join_path(root(), value);
    run({"config", "-d", named, "--scope=branch", fmt::format("{}={}", name, value)});
  }
  run({"switch", "-r", tree_revision(), named});
}

}  // namespace pelko::bzr
