// Getting a working copy, and moving it through the history.

#include <utility>

#include <fmt/format.h>

#include "base/paths.h"
#include "vcs/conflict_marks.h"
#include "vcs/cvs/admin_files.h"
#include "vcs/cvs/client.h"
#include "vcs/cvs/parsers.h"
#include "vcs/cvs/walk.h"

namespace pelko::cvs {
namespace {

Address require_address(const std::string& address) {
  if (auto parsed = parse_address(address)) return *std::move(parsed);
  throw CommandError(
      "For CVS write the CVSROOT, a space, then the module "
      "(for example :pserver:me@cvs.example.com:/cvsroot myproject).");
}

// The branch that the user is on, or was on before visiting an old state.
std::string home_branch(const std::string& root) {
  if (auto noted = read_home_branch(root)) return *std::move(noted);
  const auto sticky = read_sticky(root);
  return std::string(after_prefix(sticky, "T").value_or(kMainLine));
}

// CVS leaves a file that is scheduled for addition on the old branch, and would commit it there.
void bring_added_files_along(const std::string& root) {
  for (auto& file : select_files(root, {""}).files) {
    if (file.state != State::Added) continue;
    auto sticky = read_sticky(file.folder);
    if (sticky.starts_with('N')) sticky[0] = 'T';
    if (std::exchange(file.entry.sticky, sticky) != sticky) set_entry(file.folder, file.entry);
  }
}

}  // namespace

std::string CvsClient::update(const Texts& options, const Texts& files, const Login& login) const {
  // A server takes a conflict that nobody has touched yet for an unchanged file, and overwrites it.
  require_no_conflict_marks(root(),
                            files_in_state(root(), files.empty() ? Texts{""} : files, State::Conflict));
  // "-d" brings the folders that are new to this copy, and "-P" takes away those left empty.
  Texts arguments = {"-q", "update", "-dP"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  try {
    return std::string(without_untracked(run(args_with_paths(arguments, files), {.login = login})));
  } catch (const CommandError& error) {
    // CVS leaves such a file as it is, and fails this and every later update or revert of it. It becomes the
    // user's own, outside version control, and the run fails all the same: the rest of its work is done.
    const auto deleted = parse_deleted_while_edited(error.what());
    const auto selection = select_files(root(), deleted.value_or(Texts()));
    if (selection.files.empty() || !selection.unknown.empty()) throw;
    Texts told;
    for (const auto& file : selection.files) {
      drop_entry(file.folder, file.entry);
      told.push_back(
          fmt::format("{} is not in the repository at the new revision, but has changes here. They "
                      "stay in the file, which is no longer under version control: add it again to "
                      "keep it.",
                      file.path));
    }
    throw CommandError(fmt::format("{}", fmt::join(told, "\n")));
  }
}

std::string CvsClient::move_to(const Texts& options, const std::optional<std::string>& home,
                               const Login& login) const {
  const auto sticky_before = read_sticky(root());
  const auto settle = [&] {
    note_home_branch(root(), home);
    bring_added_files_along(root());
  };
  std::string output;
  try {
    output = update(options, {}, login);
  } catch (const CommandError&) {
    // Over one file that it cannot move, CVS fails, though it has moved the others.
    if (read_sticky(root()) != sticky_before) settle();
    throw;
  }
  settle();
  return output;
}

void CvsClient::go_to_branch(const std::string& name, const Login& login) const {
  move_to(name == kMainLine ? Texts{"-A"} : Texts{"-r", name}, std::nullopt, login);
}

// A plain update keeps the copy where it was moved to, and answers that all is up to date.
std::string CvsClient::pull_changes(const Login& login) const {
  if (read_home_branch(root())) {
    return_to_latest(login);
    return "Back to the latest.";
  }
  require_on_branch();
  const auto output = update({}, {}, login);
  return is_blank(output) ? "Already up to date." : output;
}

std::string CvsClient::update_paths(const Texts& files, const Login& login) const {
  require_at_latest();
  return update({}, files, login);
}

// A copy that was moved to a tag, a revision or a date by other means than "update_to" stays there.
void CvsClient::require_on_branch() const {
  const auto sticky = read_sticky(root());
  if (!sticky.starts_with('N') && !sticky.starts_with('D')) return;
  const auto point = sticky.substr(1);
  const char* what = sticky.starts_with('D')                                       ? "the date"
                     : point.find_first_not_of("0123456789.") == std::string::npos ? "revision"
                                                                                   : "the tag";
  throw CommandError(fmt::format("The working copy stays at {} {}: switch to a branch first.", what, point));
}

void CvsClient::require_at_latest() const {
  if (read_home_branch(root())) {
    throw CommandError("The working copy is at an old revision. Go back to the latest first.");
  }
  require_on_branch();
}

std::string CvsClient::update_to(const std::string& rev, const Login& login) const {
  auto options = as_of_commit(rev, login);
  if (!options) require_known_name(rev, login);
  return move_to(options.value_or(Texts{"-r", rev}), home_branch(root()), login);
}

void CvsClient::return_to_latest(const Login& login) const { go_to_branch(home_branch(root()), login); }

void CvsClient::check_address(const std::string& address) const { require_address(address); }

void CvsClient::clone(const std::string& address, const Login& login) const {
  const auto parsed = require_address(address);
  // A server refuses an absolute destination.
  const std::string name(last_name(root()).value_or(""));
  run_in_parent({"-d", parsed.root, "-q", "checkout", "-d", name, "--", parsed.module}, login);
}

}  // namespace pelko::cvs
