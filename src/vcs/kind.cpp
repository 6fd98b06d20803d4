#include "vcs/kind.h"

namespace pelko {
namespace {

struct Names {
  std::string_view stored;
  std::string_view display;
  std::string_view program;
};

const Names& names_of(VcsKind kind) {
  static constexpr std::array<Names, kAllKinds.size()> kNames = {{
      {"git", "Git", "git"},
      {"svn", "SVN", "svn"},
      {"hg", "Mercurial", "hg"},
      {"cvs", "CVS", "cvs"},
      {"bzr", "Bazaar", "brz"},
      {"fossil", "Fossil", "fossil"},
  }};
  return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::string_view kind_name(VcsKind kind) { return names_of(kind).stored; }

std::string_view display_name(VcsKind kind) { return names_of(kind).display; }

std::string_view program_name(VcsKind kind) { return names_of(kind).program; }

std::optional<VcsKind> parse_kind(std::string_view name) {
  for (const auto kind : kAllKinds) {
    if (name == kind_name(kind) || name == program_name(kind)) return kind;
  }
  return std::nullopt;
}

}  // namespace pelko
