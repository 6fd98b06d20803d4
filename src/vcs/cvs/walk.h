#pragma once

#include <string>
#include <vector>

#include "vcs/cvs/entries.h"
#include "vcs/records.h"

// The state of a working copy as its administration files tell it, without the client.
namespace pelko::cvs {

// The local changes in and below a folder of the copy. It never fails: what cannot be read is left out.
std::vector<Change> cvs_entries_walk(const std::string& root, const std::string& start = "");

struct VersionedFile {
  std::string path;
  std::string folder;  // The full path of the folder whose list holds the entry.
  Entry entry;
  State state;
};

struct Selection {
  std::vector<VersionedFile> files;
  Texts unknown;  // The paths that are not under version control.
};

// The files that the paths name, or hold at any depth. The empty path is the whole copy.
Selection select_files(const std::string& root, const Texts& paths);

// The same, but throws for a path that is not under version control.
std::vector<VersionedFile> require_versioned(const std::string& root, const Texts& paths);

// The paths of those selected files that have this state.
Texts files_in_state(const std::string& root, const Texts& paths, State state);

// The revision of the file that was checked out. Throws when there is none.
std::string base_revision(const std::string& root, const std::string& file);

}  // namespace pelko::cvs
