#include "vcs/working_copy.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"

namespace pelko {
namespace {

struct Marker {
  std::string_view path;
  VcsKind kind;
};

constexpr Marker kCvsMarker = {"CVS/Root", VcsKind::Cvs};

// Where a folder holds several, the first wins.
constexpr std::array<Marker, 7> kMarkers = {{
    {".git", VcsKind::Git},
    {".svn", VcsKind::Svn},
    {".hg", VcsKind::Mercurial},
    {".bzr", VcsKind::Bazaar},
    {".fslckout", VcsKind::Fossil},
    {"_FOSSIL_", VcsKind::Fossil},
    kCvsMarker,
}};

bool holds(std::string_view folder, const Marker& marker) {
  return !folder.empty() && platform::exists(join_path(folder, marker.path));
}

// Every folder of a CVS working copy holds the marker: its root is the top of the unbroken chain. A folder
// that another client marks too is that client's copy, and the chain ends below it: a root must be read
// again as the kind that found it.
std::string_view top_cvs_folder(std::string_view folder) {
  for (auto parent = parent_path(folder); parent && marked_kind(std::string(*parent)) == VcsKind::Cvs;
       parent = parent_path(folder)) {
    folder = *parent;
  }
  return folder;
}

}  // namespace

std::optional<VcsKind> marked_kind(const std::string& folder) {
  for (const auto& marker : kMarkers) {
    if (holds(folder, marker)) return marker.kind;
  }
  return std::nullopt;
}

bool is_admin_name(std::string_view name) {
  return std::ranges::any_of(kMarkers,
                             [&](const Marker& marker) { return name == before_first(marker.path, "/"); });
}

std::optional<WorkingCopy> detect_working_copy(const std::string& path) {
  for (std::optional<std::string_view> folder = path; folder; folder = parent_path(*folder)) {
    if (const auto kind = marked_kind(std::string(*folder))) {
      return WorkingCopy{*kind, std::string(kind == VcsKind::Cvs ? top_cvs_folder(*folder) : *folder)};
    }
  }
  return std::nullopt;
}

WorkingCopy require_working_copy(const std::string& path) {
  if (auto copy = detect_working_copy(path)) return *std::move(copy);
  throw CommandError("This folder is not a working copy of Git, SVN, Mercurial, CVS, Bazaar or Fossil.");
}

std::string repo_name(std::string_view path) { return std::string(last_name(path).value_or(path)); }

}  // namespace pelko
