#pragma once

#include <algorithm>
#include <string_view>

#include "base/command_error.h"
#include "base/text.h"
#include "vcs/containment.h"

// The checks of arguments that several commands share.
namespace pelko::commands {

// Whether a branch, tag or revision can go to a client: it is not blank and cannot be read as an option.
inline bool is_name(std::string_view text) { return !is_blank(text) && !text.starts_with('-'); }

inline void require_inside(const Texts& files) {
  for (const auto& file : files) require_relative(file);
}

// Given no path, or an empty one, the clients would take the whole working copy.
inline void require_ticked(const Texts& files) {
  if (files.empty() || std::ranges::count(files, "") > 0) throw CommandError("Tick at least one file.");
  require_inside(files);
}

}  // namespace pelko::commands
