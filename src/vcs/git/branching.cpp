#include <future>

#include "vcs/git/client.h"

namespace pelko::git {
namespace {

constexpr const char* kOnNoBranch = "HEAD";

// Git tells where a switch has left the copy on its standard error alone.
const RunOptions kTellingRun = {.with_notices = true};

}  // namespace

std::string GitClient::current_branch() const {
  // Unlike "rev-parse", this knows the branch before its first commit.
  const auto branch = ask({"branch", "--show-current"});
  return branch.empty() ? kOnNoBranch : branch;
}

BranchList GitClient::list_branches() const {
  auto current = std::async(std::launch::async, [this] { return current_branch(); });
  // "branch" would list "(HEAD detached at 1a2b3c4)" too, and a short name is "heads/v1" beside a tag "v1".
  auto all = trimmed_lines(run({"for-each-ref", "--format=%(refname:lstrip=2)", "refs/heads"}));
  return {current.get(), std::move(all)};
}

Texts GitClient::tags() const { return trimmed_lines(run({"tag", "--sort=-creatordate", "--no-column"})); }

std::string GitClient::switch_branch(const std::string& name) const {
  require_no_stranded_commits();
  return run({"switch", name}, kTellingRun);
}

std::string GitClient::create_branch(const std::string& name) const {
  return run({"switch", "-c", name}, kTellingRun);
}

void GitClient::tag(const std::string& name) const { run({"tag", name}); }

std::string GitClient::merge(const std::string& from) const {
  // Of a branch and a tag with one name, Git would take the tag.
  const bool ambiguous =
      try_run({"show-ref", "--verify", "refs/heads/" + from, "refs/tags/" + from}).has_value();
  return run({"merge", "--no-edit", ambiguous ? "heads/" + from : from});
}

std::string GitClient::update_to(const std::string& rev, const Login& /*login*/) const {
  require_no_stranded_commits();
  return run({"checkout", "--detach", rev}, kTellingRun);
}

void GitClient::return_to_latest(const Login& /*login*/) const {
  if (current_branch() != kOnNoBranch) return;
  const auto branch = parse_branch_left(run({"log", "--walk-reflogs", "--format=%gs", "HEAD", "--"}));
  if (!branch) throw CommandError("Git does not know which branch you were on. Choose one with Switch.");
  switch_branch(*branch);
}

// Commits made on no branch drop out of the history when the copy moves on, and Git only warns of it.
void GitClient::require_no_stranded_commits() const {
  if (is_blank(try_run({"rev-list", "-n", "1", "HEAD", "--not", "--glob=refs/*", "--"}).value_or(""))) return;
  throw CommandError("Your latest commit is on no branch and would be lost. Make a branch for it first.");
}

}  // namespace pelko::git
