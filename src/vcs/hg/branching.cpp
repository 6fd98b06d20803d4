#include <future>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/guards.h"
#include "vcs/hg/client.h"
#include "vcs/hg/parsers.h"

namespace pelko::hg {
namespace {

// Moving to an old revision also moves to that revision's branch, and Mercurial keeps no record of the one
// that was left. This file does: the revision moved to, a blank, the branch left.
std::string way_back_file(const std::string& root) { return join_path(root, ".hg/pelko-way-back"); }

}  // namespace

std::string MercurialClient::current_branch() const { return ask({"branch"}); }

BranchList MercurialClient::list_branches() const {
  auto current = std::async(std::launch::async, [this] { return current_branch(); });
  auto all = trimmed_lines(run({"branches", "--template", "{branch}\n"}));
  return {current.get(), std::move(all)};
}

Texts MercurialClient::tags() const {
  auto names = trimmed_lines(run({"tags", "--template", "{tag}\n"}));
  std::erase(names, "tip");
  return names;
}

// Given the name, Mercurial would prefer a tag or a bookmark that has it too.
std::optional<std::string> MercurialClient::branch_tip(const std::string& name) const {
  return parse_branch_tip(run({"branches", "--closed", "--template", "{node} {branch}\n"}), name);
}

std::string MercurialClient::switch_branch(const std::string& name) const {
  auto output = run({"update", branch_tip(name).value_or(name)});
  platform::remove_file(way_back_file(root()));
  return output;
}

std::string MercurialClient::create_branch(const std::string& name) const {
  auto output = run({"branch", name});
  platform::remove_file(way_back_file(root()));
  return output;
}

void MercurialClient::tag(const std::string& name) const { run({"tag", name}); }

std::string MercurialClient::merge(const std::string& from) const {
  // Mercurial refuses a merge beside uncommitted changes with "abort: uncommitted changes", naming none.
  require_clean_copy(*this, "commit or revert them first, then merge");
  return run({"merge", branch_tip(from).value_or(from)});
}

std::optional<std::string> MercurialClient::branch_left() const {
  const auto way_back = platform::read_text_file(way_back_file(root())).value_or("");
  const auto halves = split_first(way_back, " ");
  // The copy may have been moved on by other means since.
  if (!halves || revisions(".") != Texts{std::string(halves->first)}) return std::nullopt;
  return std::string(halves->second);
}

std::string MercurialClient::update_to(const std::string& rev, const Login& /*login*/) const {
  auto branch = branch_left();
  if (!branch) branch = ask({"log", "--rev=.", "--template", "{branch}"});
  const auto note_way_back = [&] {
    platform::replace_file(way_back_file(root()),
                           ask({"log", "--rev=.", "--template", "{node}"}) + " " + *branch);
  };
  try {
    auto output = run({"update", "--rev=" + rev});
    note_way_back();
    return output;
  } catch (const CommandError&) {
    // An update that fails over a conflict has moved all the same.
    attempt(note_way_back);
    throw;
  }
}

void MercurialClient::return_to_latest(const Login& /*login*/) const {
  auto branch = branch_left();
  if (!branch) branch = current_branch();
  // On a branch that has no commit yet there is nothing newer.
  if (const auto tip = branch_tip(*branch); tip && revisions(".") != Texts{*tip}) run({"update", *tip});
  platform::remove_file(way_back_file(root()));
}

}  // namespace pelko::hg
