#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vcs/kind.h"

namespace pelko {

struct WorkingCopy {
  VcsKind kind;
  std::string root;

  bool operator==(const WorkingCopy&) const = default;
};

// The kind whose marker this very folder holds.
std::optional<VcsKind> marked_kind(const std::string& folder);

// Whether an entry of this name is a client's own, and no working file: ".git", "CVS" and their like.
bool is_admin_name(std::string_view name);

// The working copy that holds the folder or file. Its root is a beginning of `path`, as that was written.
std::optional<WorkingCopy> detect_working_copy(const std::string& path);
WorkingCopy require_working_copy(const std::string& path);

// The default display name of the working copy at this path.
std::string repo_name(std::string_view path);

}  // namespace pelko
