#pragma once

#include <string_view>
#include <vector>

#include "vcs/records.h"

namespace pelko::cvs {

// "U src/main.c": what an update would do. Answers the outdated paths and those in conflict.
std::vector<Change> parse_update_check(std::string_view output);

// cvs update: conflict: `notes.txt' is modified but no longer in the repository
// rcsmerge: warning: conflicts during merge
// cvs update: conflicts found in A.txt
// The files that the new revision lacks though they have changes here, when the errors tell of nothing
// but conflicts; none when they tell of anything else.
std::optional<Texts> parse_deleted_while_edited(std::string_view errors);

// "? notes.tmp": talking to a server, the client names the untracked files ahead of a difference.
std::string_view without_untracked(std::string_view output);

// "1.2          (ann      26-Dec-26): int main;"
std::vector<BlameLine> parse_annotate(std::string_view output);

// "/main.c/1.2/Sat Dec 26 17:49:12 2026//" or "D/src////": the entries of the repository's `folder`.
std::vector<TreeEntry> parse_listing(std::string_view output, std::string_view folder);

struct Address {
  std::string root;
  std::string module;
};

// ":pserver:me@cvs.example.com:/cvsroot myproject". None for a root that would have the client start a
// program of the address's choosing.
std::optional<Address> parse_address(std::string_view address);

}  // namespace pelko::cvs
