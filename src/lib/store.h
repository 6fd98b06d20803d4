#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcs/kind.h"

namespace pelko {

// A listed working copy.
struct Repo {
  std::string path;
  VcsKind kind;
  std::string name;
  std::optional<std::string> account;  // The id of the login bound to it.
};

// A saved login. Its secret lives in the credential store alone.
struct Account {
  std::string host;
  std::string user;
  std::string label;
};

struct Store {
  std::vector<Repo> repos;
  std::vector<Account> accounts;
  std::vector<std::string> forgotten;  // Taken off the list by the user: discovery must not bring them back.
};

// The entry with exactly this path, or null.
inline auto* find_repo(auto& store, std::string_view path) {
  for (auto& repo : store.repos) {
    if (repo.path == path) return &repo;
  }
  return decltype(store.repos.data())();
}

}  // namespace pelko
