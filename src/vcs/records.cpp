#include "vcs/records.h"

#include <array>
#include <unordered_set>

namespace pelko {

std::string_view state_word(State state) {
  static constexpr std::array kWords = {"normal",   "added",     "deleted", "renamed", "modified",
                                        "conflict", "untracked", "missing", "outdated"};
  return kWords.at(static_cast<std::size_t>(state));
}

void mark_conflicts(std::vector<Change>& changes, const Texts& paths) {
  std::unordered_set<std::string> unmarked(paths.begin(), paths.end());
  std::erase_if(changes, [&](const Change& change) { return unmarked.contains(change.path); });
  for (const auto& path : paths) {
    if (unmarked.erase(path) > 0) changes.push_back({path, State::Conflict});
  }
}

}  // namespace pelko
