#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// What the clients' output is turned into. Paths are relative to the working copy's root.
namespace pelko {

enum class State { Normal, Added, Deleted, Renamed, Modified, Conflict, Untracked, Missing, Outdated };

// "added", "untracked" and so on.
std::string_view state_word(State state);

struct Change {
  std::string path;
  State state;
  bool staged = false;  // Recorded in Git's index.

  bool operator==(const Change&) const = default;
};

// Replaces every change of these paths by a conflict at the end of the list.
void mark_conflicts(std::vector<Change>& changes, const Texts& paths);

struct TreeEntry {
  std::string name;
  std::string path;
  bool dir = false;
  State state = State::Normal;
  std::string rev;
  std::string tag;
  std::string date;
  std::string author;
};

struct Commit {
  std::string id;
  std::string author;
  std::string date;
  std::string message;  // One line.
  Texts parents;
};

struct Revision {
  std::string id;
  std::vector<Change> files;
  std::string patch;
};

struct BranchList {
  std::string current;
  Texts all;
};

struct BlameLine {
  std::string rev;
  std::string author;
  std::string text;
};

// A login with its secret. It lives for one command, and goes nowhere but to the client.
struct Credential {
  std::string host;
  std::string user;
  std::string password;  // May be empty.
};

using Login = std::optional<Credential>;

}  // namespace pelko
