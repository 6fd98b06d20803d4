#pragma once

#include <functional>
#include <string>

#include "lib/store.h"

namespace pelko {

// Creates the file's folder when that is missing.
std::string store_path();

// Never fails: a file that is missing, unreadable or invalid gives an empty store.
Store load_store();

enum class Save { No, Yes };

// The one way to change the store: loads it, lets `change` work on it and saves it, all under a lock that
// other threads and other running copies respect. Throws when the file is there but cannot be read. An
// invalid file is kept beside the store before it is replaced.
void change_store(const std::function<Save(Store&)>& change);

}  // namespace pelko
