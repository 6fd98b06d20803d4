#include "lib/repo_list.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/paths.h"
#include "base/text.h"
#include "lib/store_file.h"
#include "platform/files.h"
#include "vcs/working_copy.h"

namespace pelko {
namespace {

// Any folder of a CVS working copy looks like a root, so an entry may name one further down. Another client
// may have made the folder its copy since: the entry is then listed as the kind that it is read as, and is
// never moved onto a copy of another kind above it.
void reroot_cvs_entries(std::vector<Repo>& repos) {
  for (auto& repo : repos) {
    if (repo.kind != VcsKind::Cvs) continue;
    const auto copy = detect_working_copy(repo.path);
    if (!copy) continue;
    if (copy->kind == VcsKind::Cvs) {
      repo.path = copy->root;
    } else if (copy->root == repo.path) {
      repo.kind = copy->kind;
    }
  }
}

// The first entry stays, and takes the login that a later one was bound to when it has none of its own.
void drop_duplicates(std::vector<Repo>& repos) {
  std::map<std::string, std::size_t> first;
  for (std::size_t place = 0; place < repos.size(); ++place) {
    const auto [found, is_new] = first.try_emplace(repos[place].path, place);
    auto& kept = repos[found->second];
    if (!is_new && !kept.account) kept.account = repos[place].account;
  }
  std::set<std::string> seen;
  std::erase_if(repos, [&](const Repo& repo) { return !seen.insert(repo.path).second; });
}

void drop_nested_cvs_entries(std::vector<Repo>& repos) {
  Texts cvs_paths;
  for (const auto& repo : repos) {
    if (repo.kind == VcsKind::Cvs) cvs_paths.push_back(repo.path);
  }
  std::erase_if(repos, [&](const Repo& repo) {
    return repo.kind == VcsKind::Cvs && std::ranges::any_of(cvs_paths, [&](const std::string& other) {
             return is_within(repo.path, other) && !is_within(other, repo.path);
           });
  });
}

void refresh_automatic_names(std::vector<Repo>& repos) {
  std::map<std::string, int> uses;
  for (const auto& repo : repos) ++uses[repo_name(repo.path)];
  for (auto& repo : repos) {
    const auto name = repo_name(repo.path);
    const bool edited_by_hand = repo.name != name && !repo.name.ends_with("/" + name);
    if (edited_by_hand) continue;
    const auto parent = last_name(parent_path(repo.path).value_or(""));
    repo.name = uses[name] > 1 && parent ? join_path(*parent, name) : name;
  }
}

// Whether the path is absolute and written in its one plain form, without ".", ".." or doubled slashes.
bool is_plain_full_path(std::string_view path) {
  std::string plain;
  for (const auto name : path_names(path)) {
    if (name == "..") return false;
    plain += '/';
    plain += name;
  }
  return path.starts_with('/') && (plain == path || path == "/");
}

}  // namespace

Repo register_repo(const std::string& path) {
  // A relative root would name another folder, or none, the next time that Pelko is started. Any other
  // spelling would list one working copy twice, or "a/.." under the name "..".
  const auto copy =
      require_working_copy(path.empty() || is_plain_full_path(path) ? path : platform::real_path(path));
  Repo entry{copy.root, copy.kind, repo_name(copy.root)};
  change_store([&](Store& store) {
    if (const Repo* listed = find_repo(store, copy.root)) {
      entry = *listed;
      return Save::No;
    }
    std::erase(store.forgotten, copy.root);
    store.repos.push_back(entry);
    return Save::Yes;
  });
  return entry;
}

void list_repos(std::vector<Repo>& repos) {
  reroot_cvs_entries(repos);
  drop_duplicates(repos);
  drop_nested_cvs_entries(repos);
  refresh_automatic_names(repos);
}

}  // namespace pelko
