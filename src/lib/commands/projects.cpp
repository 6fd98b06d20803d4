#include "lib/commands/projects.h"

#include <algorithm>

#include "lib/discovery.h"
#include "lib/repo_list.h"
#include "lib/store_file.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace pelko::commands {
namespace {

bool is_forgotten(const Store& store, const std::string& path) {
  return std::ranges::count(store.forgotten, path) > 0;
}

Texts walk_roots() {
  auto roots = platform::drive_roots();
  if (const auto home = platform::home_folder()) roots.insert(roots.begin(), *home);
  return roots;
}

}  // namespace

std::vector<Repo> repos() {
  auto listed = load_store().repos;
  const auto stored_count = listed.size();
  list_repos(listed);
  if (listed.size() != stored_count) {
    attempt([] {
      change_store([](Store& store) {
        list_repos(store.repos);
        return Save::Yes;
      });
    });
  }
  return listed;
}

Repo add_repo(const std::string& path) { return register_repo(path); }

void remove_repo(const std::string& path) {
  change_store([&](Store& store) {
    std::erase_if(store.repos, [&](const Repo& repo) { return repo.path == path; });
    if (!is_forgotten(store, path)) store.forgotten.push_back(path);
    return Save::Yes;
  });
}

std::vector<Repo> discover() {
  // The walk comes first, so that it holds no lock and what other commands saved meanwhile is kept.
  const auto found = discover_job(walk_roots());
  std::vector<Repo> listed;
  change_store([&](Store& store) {
    for (const auto& copy : found) {
      const auto path = to_text(copy.root);
      if (find_repo(store, path) == nullptr && !is_forgotten(store, path)) {
        store.repos.push_back({path, copy.kind, repo_name(path)});
      }
    }
    std::erase_if(store.repos, [](const Repo& repo) { return !platform::exists(repo.path); });
    list_repos(store.repos);
    listed = store.repos;
    return Save::Yes;
  });
  return listed;
}

}  // namespace pelko::commands
