#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "base/text.h"
#include "vcs/working_copy.h"

namespace pelko {

// What makes the walk end on any disk.
struct WalkLimits {
  int depth = 7;
  std::size_t count = 2000;
  std::chrono::seconds time{26};
};

// The working copies in and below the roots, sorted by path. It looks into no working copy, link, hidden
// folder or package cache, and passes over what it cannot read.
std::vector<WorkingCopy> discover_job(const Texts& roots, const WalkLimits& limits = {});

}  // namespace pelko
