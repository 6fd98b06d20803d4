#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "base/text.h"

namespace pelko {

// Paths of a working copy, kept without idle "/" and "."; the root is ".".
class PathSet {
 public:
  PathSet() = default;
  explicit PathSet(const Texts& paths);

  void add(std::string_view path);
  void remove(std::string_view path);

  bool has(std::string_view path) const { return paths_.contains(path); }
  // Whether it has the path, or a folder above it.
  bool covers(std::string_view path) const;
  Texts list() const { return {paths_.begin(), paths_.end()}; }

 private:
  std::set<std::string, std::less<>> paths_;
};

}  // namespace pelko
