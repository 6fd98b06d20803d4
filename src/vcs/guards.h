#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "vcs/client.h"

// The checks that keep a client from losing uncommitted work, or from passing a conflict off as success.
// They hold for every kind alike; each client only says, through its status, what the copy holds.
namespace pelko {

// The paths that the copy holds in conflict, sorted.
Texts conflicted_paths(const Client& client);

// Runs a step that can merge (an update, a move to a revision, a switch, a merge). Several clients end well
// though they left a conflict behind, and some fail though the rest of their work was done: either way the
// step fails, naming every file in conflict. What it did stays done, and both sides stay in the files.
// A conflict that is pending already is refused before the step, which could bury it under a second one.
std::string without_conflicts(const Client& client, std::string_view step,
                              const std::function<std::string()>& run);

// Throws, naming the first of `files` (or a file below one of them) whose work is not committed, before a
// step that would discard it. `what_to_do` ends the sentence, as in "commit or revert it first".
void require_committed(const Client& client, const Texts& files, std::string_view what_to_do);

// Throws, naming every versioned file whose work is not committed, for a client that refuses to go on beside
// such work without saying which. `what_to_do` ends the sentence, as in "commit or revert them, then merge".
void require_clean_copy(const Client& client, std::string_view what_to_do);

}  // namespace pelko
