#pragma once

#include <string>

#include "base/text.h"

// For the systems that keep no record of which conflicts are solved.
namespace pelko {

// A file that cannot be read has none.
bool has_conflict_marks(const std::string& path);

// Throws for the first of the files that still has some.
void require_no_conflict_marks(const std::string& root, const Texts& files);

}  // namespace pelko
