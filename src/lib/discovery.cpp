#include "lib/discovery.h"

#include <algorithm>

#include "base/paths.h"
#include "platform/files.h"

namespace pelko {
namespace {

// Many folders, and no working copy worth listing. Names with a leading dot are skipped as hidden.
constexpr auto kSkippedNames = std::to_array<std::string_view>(
    {"node_modules", "vendor", "snap", "target", "build", "dist", "Trash", "Library", "AppData",
     "Applications", "site-packages", "__pycache__", "venv", "bower_components", "Pods", "$RECYCLE.BIN",
     "System Volume Information"});

bool is_worth_visiting(const platform::FolderEntry& entry) {
  return entry.is_folder && !entry.name.starts_with('.') &&
         std::ranges::count(kSkippedNames, entry.name) == 0;
}

struct Visit {
  std::string folder;
  int depth;
};

}  // namespace

std::vector<WorkingCopy> discover_job(const Texts& roots, const WalkLimits& limits) {
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  std::vector<WorkingCopy> found;
  std::vector<Visit> stack;
  for (const auto& root : roots) stack.push_back({root, 0});

  while (!stack.empty() && found.size() < limits.count && std::chrono::steady_clock::now() < deadline) {
    const auto visit = std::move(stack.back());
    stack.pop_back();

    // The listing is needed anyway, and spares most folders the seven questions for markers.
    const auto entries = attempt([&] { return platform::read_folder(visit.folder); });
    const bool may_be_marked =
        !entries || std::ranges::any_of(*entries, &is_admin_name, &platform::FolderEntry::name);
    if (const auto kind = may_be_marked ? marked_kind(visit.folder) : std::nullopt) {
      found.push_back({*kind, visit.folder});
    } else if (entries && visit.depth < limits.depth) {
      for (const auto& entry : *entries) {
        if (is_worth_visiting(entry)) stack.push_back({join_path(visit.folder, entry.name), visit.depth + 1});
      }
    }
  }
  std::ranges::sort(found, {}, [](const WorkingCopy& copy) { return path_names(copy.root); });
  return found;
}

}  // namespace pelko
