#pragma once

#include <memory>

#include "vcs/client.h"
#include "vcs/working_copy.h"

namespace pelko {

std::unique_ptr<Client> client_for(const WorkingCopy& copy);

// The client of the working copy that holds the path.
inline std::unique_ptr<Client> client_at(const std::string& path) {
  return client_for(require_working_copy(path));
}

}  // namespace pelko
