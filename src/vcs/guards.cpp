/*
 * Checks what Client::local_changes reports around a step that changes the copy, and throws a
 * CommandError naming the paths concerned. without_conflicts reads the status before the step and
 * again after it, whether the step returned or threw. The two require_ functions read it once, so
 * they must be called before the step they protect. Nothing is kept between checks: each asks the
 * client afresh.
 */
#include "vcs/guards.h"

#include <algorithm>

#include <fmt/format.h>

#include "vcs/path_set.h"

namespace pelko {
namespace {

// Needs at least one path, since it takes back(). Three paths become "a, b and c".
std::string listed(const Texts& paths) {
  if (paths.size() == 1) return paths.front();
  return fmt::format("{} and {}", fmt::join(paths.begin(), paths.end() - 1, ", "), paths.back());
}

// `lead` stands before the list, as in "The update left conflicts". After the sentence comes what the client
// said, which may name the copies that it kept.
[[noreturn]] void fail_with_conflicts(std::string_view lead, const Texts& paths,
                                      std::string_view clients_text = "") {
  const bool one = paths.size() == 1;
  throw CommandError(fmt::format(
      "{} in {}. Both sides are kept: make {} what you want, then mark {} \"Conflict fixed (Resolved)\".{}{}",
      lead, listed(paths), one ? "it" : "each", one ? "it" : "them", is_blank(clients_text) ? "" : "\n\n",
      trim(clients_text)));
}

[[noreturn]] void fail_with_pending(const Texts& paths) {
  fail_with_conflicts(paths.size() == 1 ? "First solve the conflict" : "First solve the conflicts", paths);
}

[[noreturn]] void fail_with_left(std::string_view step, const Texts& paths, std::string_view clients_text) {
  fail_with_conflicts(fmt::format("{} left {}", step, paths.size() == 1 ? "a conflict" : "conflicts"), paths,
                      clients_text);
}

}  // namespace

Texts conflicted_paths(const Client& client) {
  Texts paths;
  for (const auto& change : client.local_changes()) {
    if (change.state == State::Conflict) paths.push_back(change.path);
  }
  std::ranges::sort(paths);
  // unique drops only equal neighbours, so the sort has to come first.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::string without_conflicts(const Client& client, std::string_view step,
                              const std::function<std::string()>& run) {
  if (const auto pending = conflicted_paths(client); !pending.empty()) {
    fail_with_pending(pending);
  }
  std::string output;
  try {
    output = run();
  } catch (const CommandError& error) {
    // With no conflict left the failure had another cause, and the client's own error goes on
    // unchanged.
    if (const auto left = conflicted_paths(client); !left.empty()) fail_with_left(step, left, error.what());
    throw;
  }
  if (const auto left = conflicted_paths(client); !left.empty()) fail_with_left(step, left, output);
  return output;
}

void require_committed(const Client& client, const Texts& files, std::string_view what_to_do) {
  const PathSet chosen(files);
  for (const auto& change : client.local_changes()) {
    if (change.state == State::Missing || change.state == State::Deleted) continue;
    // With "src" chosen, an untracked "src/new.c" is covered but not chosen by its own name, so it
    // stops the step.
    if (!chosen.covers(change.path)) continue;
    // A ticked file that was never committed is the client's to refuse; one in a ticked folder would go too.
    if (change.state == State::Untracked && chosen.has(change.path)) continue;
    throw CommandError(fmt::format("{} has changes that are not committed: {}.", change.path, what_to_do));
  }
}

void require_clean_copy(const Client& client, std::string_view what_to_do) {
  Texts edited;
  for (const auto& change : client.local_changes()) {
    // Missing and Deleted count here, unlike in require_committed; only untracked files are let
    // through.
    if (change.state != State::Untracked) edited.push_back(change.path);
  }
  if (edited.empty()) return;
  std::ranges::sort(edited);
  throw CommandError(fmt::format("{} {} changes that are not committed: {}.", listed(edited),
                                 edited.size() == 1 ? "has" : "have", what_to_do));
}

}  // namespace pelko
