#include "vcs/clients.h"

#include "vcs/git/client.h"

namespace pelko {

std::unique_ptr<Client> client_for(const WorkingCopy& copy) {
  switch (copy.kind) {
    case VcsKind::Git:
      return std::make_unique<git::GitClient>(copy.root);
    default:
      break;
  }
  throw CommandError("unknown kind");
}

}  // namespace pelko
