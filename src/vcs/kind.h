#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pelko {

enum class VcsKind { Git, Svn, Mercurial, Cvs, Bazaar, Fossil };

inline constexpr std::array kAllKinds = {VcsKind::Git, VcsKind::Svn,    VcsKind::Mercurial,
                                         VcsKind::Cvs, VcsKind::Bazaar, VcsKind::Fossil};

// As in the store and in every answer: "hg".
std::string_view kind_name(VcsKind kind);

// As shown to the user: "Mercurial".
std::string_view display_name(VcsKind kind);

// As in messages and in the list of tools. Only Bazaar's differs from the kind's name.
std::string_view program_name(VcsKind kind);

std::optional<VcsKind> parse_kind(std::string_view name);

}  // namespace pelko
