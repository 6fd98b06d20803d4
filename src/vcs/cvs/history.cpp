// What the repository holds and has held.

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "base/paths.h"
#include "vcs/cvs/admin_files.h"
#include "vcs/cvs/client.h"
#include "vcs/cvs/log_parsers.h"
#include "vcs/cvs/parsers.h"

namespace pelko::cvs {
namespace {

State state_of(const CvsRevision& revision) {
  if (revision.is_removal) return State::Deleted;
  return revision.previous.empty() ? State::Added : State::Modified;
}

// Spares most tags the reading of the whole history.
bool may_be_commit_id(std::string_view text) {
  return text.size() >= 16 && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

std::vector<Commit> CvsClient::read_log(const std::optional<std::string>& file, std::size_t limit) const {
  const auto log = query(args_with_paths({"log", "-N"}, file ? Texts{*file} : Texts()));
  return group_commits(parse_log(to_text(log)), limit);
}

Revision CvsClient::show_revision(const std::string& id) const {
  Revision shown{.id = id};
  // One run serves all the files that went between the same two revisions.
  std::map<std::pair<std::string, std::string>, Texts> steps;
  for (const auto& revision : parse_log(to_text(query({"log", "-N"})))) {
    if (!revision.commitid.starts_with(id) && revision.label() != id) continue;
    shown.files.push_back({revision.file, state_of(revision)});
    steps[{revision.previous.empty() ? "0" : revision.previous, revision.rev}].push_back(revision.file);
  }
  for (const auto& [step, files] : steps) {
    // "-N" gives the content of added and removed files.
    const auto arguments = args_with_paths({"diff", "-uN", "-r", step.first, "-r", step.second}, files);
    shown.patch += text_for_page(attempt([&] { return query(arguments); }).value_or(""));
  }
  return shown;
}

// CVS cannot select by a commit id, but it can by a branch and the time at which the commit was complete.
std::optional<Texts> CvsClient::as_of_commit(const std::string& id, const Login& login) const {
  if (!may_be_commit_id(id)) return std::nullopt;
  auto revisions = parse_log(to_text(query({"log"}, login)));
  std::erase_if(revisions, [&](const CvsRevision& revision) { return revision.commitid != id; });
  if (revisions.empty()) return std::nullopt;

  const auto& last = *std::ranges::max_element(revisions, {}, &CvsRevision::date);
  if (!last.branch) throw CommandError("This commit is on a branch that no longer has a name.");
  // Old servers print UTC without saying so.
  const auto date = words(last.date).size() > 2 ? last.date : last.date + " +0000";
  if (last.branch->empty()) return Texts{"-D", date};
  return Texts{"-r", fmt::format("{}:{}", *last.branch, date)};
}

std::vector<TreeEntry> CvsClient::list_repository(const std::string& folder, const std::string& rev,
                                                  const Login& login) const {
  auto arguments = rev.empty() ? Texts() : as_of_commit(rev, login).value_or(Texts{"-r", rev});
  arguments.insert(arguments.begin(), {"rls", "-e"});
  const auto listing = query(args_with_paths(arguments, {join_path(read_module(root()), folder)}), login);
  return parse_listing(text_for_page(listing), folder);
}

}  // namespace pelko::cvs
