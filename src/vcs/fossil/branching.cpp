#include <algorithm>

#include <fmt/format.h>

#include "vcs/fossil/client.h"
#include "vcs/fossil/parsers.h"

namespace pelko::fossil {
namespace {

// An old check-in may lie on another branch, and Fossil does not remember where the user came from. So the
// branch is noted among the checkout's own variables, under a name that only holds while it stays there.
constexpr const char* kNoteName =
    "'pelko-branch-left:' || (SELECT value FROM vvar WHERE name = 'checkout-hash')";
constexpr const char* kDropNotes = "DELETE FROM vvar WHERE name GLOB 'pelko-branch-left:*';";

std::string note_branch_left(const std::string& branch) {
  return fmt::format("{} INSERT INTO vvar VALUES ({}, '{}');", kDropNotes, kNoteName,
                     replace_all(branch, "'", "''"));
}

}  // namespace

std::string FossilClient::current_branch() const { return list_branches().current; }

BranchList FossilClient::list_branches() const { return parse_branches(run({"branch", "list"})); }

Texts FossilClient::tags() const { return trimmed_lines(run({"tag", "list"})); }

std::string FossilClient::switch_branch(const std::string& name) const {
  auto output = run({"update", version_named(name)});
  forget_branch_left();
  return output;
}

std::string FossilClient::create_branch(const std::string& name) const {
  run({"branch", "new", name, "current"});
  // The branch is here already: a server out of reach must not keep the user off it.
  return run({"update", "--nosync", version_named(name)});
}

void FossilClient::tag(const std::string& name) const {
  // A branch is a tag too, and its name would lead to this check-in from now on.
  if (is_branch(name)) throw CommandError(name + " is the name of a branch. Give the tag another name.");
  run({"tag", "add", name, "current"});
}

std::string FossilClient::merge(const std::string& from) const {
  const auto version = version_named(from);
  // A merge deletes a file even when it has edits.
  require_no_edits(parse_merge_deletions(run({"merge", "--dry-run", version})));
  return run({"merge", version});
}

std::string FossilClient::update_to(const std::string& rev, const Login& /*login*/) const {
  auto branch = branch_left();
  if (!branch) branch = current_branch();
  auto output = run({"update", rev});
  if (!branch->empty()) run({"sql", note_branch_left(*branch)});
  return output;
}

void FossilClient::return_to_latest(const Login& /*login*/) const {
  const auto branch = branch_left();
  run({"update", branch ? "tag:" + *branch : "current"});
  forget_branch_left();
}

bool FossilClient::is_branch(const std::string& name) const {
  return std::ranges::count(list_branches().all, name) > 0;
}

// Bare, the name of a branch such as "latest" or "2024-01-15" would mean something else.
std::string FossilClient::version_named(const std::string& name) const {
  return is_branch(name) ? "tag:" + name : name;
}

std::optional<std::string> FossilClient::branch_left() const {
  // The two options undo what the user's ".sqliterc" may set.
  const auto noted = trimmed_lines(
      run({"sql", "-noheader", "-list", fmt::format("SELECT value FROM vvar WHERE name = {};", kNoteName)}));
  if (noted.empty()) return std::nullopt;
  return noted.back();
}

void FossilClient::forget_branch_left() const { run({"sql", kDropNotes}); }

}  // namespace pelko::fossil
