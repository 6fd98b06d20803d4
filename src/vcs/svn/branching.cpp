#include <algorithm>
#include <future>

#include "vcs/svn/client.h"

namespace pelko::svn {
namespace {

constexpr const char* kTrunk = "^/trunk";
constexpr const char* kBranches = "^/branches/";
constexpr const char* kTags = "^/tags/";

}  // namespace

std::string SvnClient::current_branch() const { return percent_decode(root_info("relative-url")); }

BranchList SvnClient::list_branches() const {
  // The server's list does not wait for the copy's own place.
  auto below = std::async(std::launch::async, [this] { return names_below(kBranches); });
  const auto current = current_branch();
  Texts all = {current};
  for (const auto& name : below.get()) all.push_back(kBranches + name);

  // The way back: where this branch was made from, or else the trunk.
  if (current.starts_with(kBranches) || current.starts_with(kTags)) {
    for (const auto& home : {std::string(kTrunk), branch_origin().value_or(kTrunk)}) {
      if (std::ranges::count(all, home) == 0 && exists_on_server(home)) all.insert(all.begin() + 1, home);
    }
  }
  return {current, all};
}

Texts SvnClient::tags() const { return names_below(kTags); }

std::string SvnClient::switch_branch(const std::string& name) const {
  return moving_run({"switch", branch_url(name)});
}

std::string SvnClient::create_branch(const std::string& name) const {
  // The other moves are refused while a conflict is pending before they reach the client; this one is not,
  // since most kinds carry the conflict onto the new branch.
  require_no_conflicts();
  copy_on_server(kBranches + name, "Branch " + name);
  return moving_run({"switch", branch_url(kBranches + name)});
}

void SvnClient::tag(const std::string& name) const { copy_on_server(kTags + name, "Tag " + name); }

std::string SvnClient::merge(const std::string& from) const {
  level_revisions();
  return moving_run({"merge", branch_url(from)});
}

bool SvnClient::exists_on_server(const std::string& branch) const {
  return try_run({"info", branch_url(branch)}).has_value();
}

Texts SvnClient::names_below(const std::string& folder) const {
  const auto output = try_run({"ls", folder}).value_or("");
  Texts names;
  for (const auto line : lines(output)) names.emplace_back(without_trailing(line, "/"));
  return names;
}

std::optional<std::string> SvnClient::branch_origin() const {
  const auto oldest = try_run({"log", "-v", "--stop-on-copy", "-r", "0:HEAD", "-l", "1"}).value_or("");
  const auto current = current_branch();
  for (const auto& change : parse_changed_paths(oldest)) {
    if ("^" + change.path == current && !change.copied_from.empty()) return "^" + change.copied_from;
  }
  return std::nullopt;
}

void SvnClient::copy_on_server(const std::string& destination, const std::string& message) const {
  // svn would put the copy inside it.
  if (exists_on_server(destination)) throw CommandError(destination + " already exists.");

  // Copying the working copy itself would send its uncommitted changes along, so a revision is copied.
  const LogMessage log(message);
  const auto copy = [&](const std::string& revision) {
    run(log.after({"copy", pegged(local_path("."), revision), branch_url(destination)}));
  };
  for (const auto& revision : {root_info("revision", "HEAD"), root_info("revision")}) {
    if (matches_revision(revision)) return copy(revision);
  }
  // No revision holds this mix of old and new files.
  if (!is_blank(run({"status", "-q"}))) {
    throw CommandError("Get the latest first (Update), or commit your changes.");
  }
  copy("");
}

}  // namespace pelko::svn
