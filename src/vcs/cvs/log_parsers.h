#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "vcs/records.h"

// CVS keeps a history for each file; these read it, and piece the commits together.
namespace pelko::cvs {

struct CvsRevision {
  std::string file;
  std::string rev;
  std::string date;  // With its time zone.
  std::string author;
  std::string commitid;  // Empty when an old client made it.
  std::string message;
  bool is_removal = false;
  std::string previous;  // Empty when the file did not exist before.
  // Empty on the main line; none on a branch whose name has been deleted.
  std::optional<std::string> branch;

  // Stands for a missing commit id.
  std::string label() const { return file + " " + rev; }
};

// Working file: src/main.c
// ...
// ----------------------------
// revision 1.2
// date: 2026-12-26 18:49:13 +0100;  author: ann;  state: Exp;  lines: +1 -0;  commitid: 1006B2FFE19485E8E9D;
// The message
// =============================================================================
//
// Leaves out the revisions that CVS makes up for its own bookkeeping.
std::vector<CvsRevision> parse_log(std::string_view output);

// The newest `limit` commits, newest first.
std::vector<Commit> group_commits(std::vector<CvsRevision> revisions, std::size_t limit);

struct SymbolicNames {
  Texts branches;
  Texts tags;
};

// symbolic names:
//         stable: 1.2.0.4
SymbolicNames parse_symbolic_names(std::string_view output);

}  // namespace pelko::cvs
