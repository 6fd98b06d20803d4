#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vcs/cvs/entries.h"

// The files in the folder "CVS" that each folder of a working copy holds.
namespace pelko::cvs {

// The repository's address.
std::optional<std::string> read_cvs_root(const std::string& folder);

// The folder's path within the repository; empty when it cannot be read.
std::string read_module(const std::string& folder);

// What the folder sticks to: "T" and a branch, "N" and another tag, "D" and a date. Empty on the main line.
std::string read_sticky(const std::string& folder);

// None for a folder that CVS does not keep.
std::optional<std::vector<Entry>> read_entries(const std::string& folder);

// These change the list the way CVS does, through the log that its next command folds in.
void set_entry(const std::string& folder, const Entry& entry);
void drop_entry(const std::string& folder, const Entry& entry);

// CVS forgets the branch when the copy visits an old state, so it is noted beside CVS's own files. The note
// holds until something else moves the copy.
void note_home_branch(const std::string& root, const std::optional<std::string>& branch);
std::optional<std::string> read_home_branch(const std::string& root);

}  // namespace pelko::cvs
