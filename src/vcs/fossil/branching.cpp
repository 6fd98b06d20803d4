#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "vcs/fossil/client.h"
#include "vcs/fossil/parsers.h"

namespace pelko::fossil {
namespace {

// An old check-in may lie on another branch, and Fossil does not remember where the user came from. So the
// branch is noted among the checkout's own variables, under a name that only holds while it stays there.
constexpr const char* kNoteName =
    "'pelko-branch-left:' || (SELECT value FROM vvar WHERE name = 'checkout-hash')";
constexpr const char* kDropNotes = "DELETE FROM vvar WHERE name GLOB 'pelko-branch-left:*';";

// What the user is told of the first file that Fossil could not merge, before it has run.
std::string refusal(const Unmergeable& file, std::string_view step) {
  switch (file.reason) {
    case Unmergeable::Reason::Binary:
      return fmt::format(
          "{} is a binary file changed both here and in the {}, and Fossil would keep only one of them. Put "
          "your copy aside and revert it first.",
          file.path, step);
    case Unmergeable::Reason::Unversioned:
      return fmt::format(
          "{} is not under version control, and the {} would put another file in its place. "
          "Move it aside first.",
          file.path, step);
    case Unmergeable::Reason::Deleted:
      return fmt::format("{} has changes, and the {} deletes it. Commit or revert them first.", file.path,
                         step);
  }
  return {};
}

std::int64_t seconds_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A dry run, too, keeps a copy of each unversioned file that the real run would replace, as "a.txt-original"
// or, where that is taken, with a number after it. The copies made since the moment given go again.
void drop_copies_of(const std::string& root, const std::vector<Unmergeable>& files, std::int64_t since) {
  for (const auto& file : files) {
    if (file.reason != Unmergeable::Reason::Unversioned) continue;
    const auto path = join_path(root, file.path);
    const auto folder = std::string(parent_path(path).value_or(""));
    const auto copy_name = std::string(after_last(file.path, "/")) + "-original";
    const auto content = platform::read_file_if_present(path);
    for (const auto& entry : attempt([&] {
                               return platform::read_folder(folder);
                             }).value_or(std::vector<platform::FolderEntry>())) {
      const auto copy = join_path(folder, entry.name);
      if (!entry.name.starts_with(copy_name) || entry.is_folder) continue;
      const auto info = platform::link_info(copy);
      if (info && info->modified >= since && platform::read_file_if_present(copy) == content)
        platform::remove_file(copy);
    }
  }
}

std::string note_branch_left(const std::string& branch) {
  return fmt::format("{} INSERT INTO vvar VALUES ({}, '{}');", kDropNotes, kNoteName,
                     replace_all(branch, "'", "''"));
}

}  // namespace

std::string FossilClient::current_branch() const { return list_branches().current; }

BranchList FossilClient::list_branches() const {
  return parse_branches(ask_beside_others({"branch", "list"}));
}

std::string FossilClient::ask_beside_others(const Texts& arguments) const {
  try {
    return run(arguments);
  } catch (const CommandError& error) {
    if (!contains(error.what(), "database is locked")) throw;
  }
  const platform::FolderLock lock(root());
  return run(arguments);
}

Texts FossilClient::tags() const { return trimmed_lines(run({"tag", "list"})); }

std::string FossilClient::switch_branch(const std::string& name) const {
  auto output = update({version_named(name)});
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
  const auto plan = dry_run({"merge", "--dry-run", version});
  // A merge deletes a file even when it has edits.
  require_no_edits(parse_merge_deletions(plan));
  Texts binary;
  for (const auto& file : parse_unmergeable(plan)) {
    if (file.reason != Unmergeable::Reason::Binary) throw CommandError(refusal(file, "merge"));
    binary.push_back(file.path);
  }
  auto output = run({"merge", version});
  if (binary.empty()) return output;
  // Fossil keeps this side's file, and ends with code 0.
  const bool one = binary.size() == 1;
  throw CommandError(fmt::format(
      "{} {} as on this branch: Fossil cannot merge a binary file that both branches changed. The rest of "
      "the merge is made. To take the other side's {}, copy {} from {}; then commit.\n\n{}",
      fmt::join(binary, ", "), one ? "stays" : "stay", one ? "file" : "files", one ? "it" : "them", from,
      trim(output)));
}

std::string FossilClient::update_to(const std::string& rev, const Login& /*login*/) const {
  auto branch = branch_left();
  if (!branch) branch = current_branch();
  auto output = update({rev});
  if (!branch->empty()) run({"sql", note_branch_left(*branch)});
  return output;
}

void FossilClient::return_to_latest(const Login& /*login*/) const {
  const auto branch = branch_left();
  update({branch ? "tag:" + *branch : "current"});
  forget_branch_left();
}

std::string FossilClient::update(const Texts& options) const {
  Texts plan = {"update", "--dry-run", "--nosync"};
  for (const auto& option : options) {
    if (option != "--nosync") plan.push_back(option);
  }
  if (const auto unmergeable = parse_unmergeable(dry_run(plan)); !unmergeable.empty()) {
    throw CommandError(refusal(unmergeable.front(), "update"));
  }
  Texts arguments = {"update"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return run(arguments);
}

std::string FossilClient::dry_run(const Texts& arguments) const {
  const auto start = seconds_now();
  auto output = run(arguments);
  drop_copies_of(root(), parse_unmergeable(output), start);
  return output;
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
