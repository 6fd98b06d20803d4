#include "vcs/clients.h"

namespace pelko {

std::unique_ptr<Client> client_for(const WorkingCopy& copy) {
  switch (copy.kind) {
    default:
      break;
  }
  throw CommandError("unknown kind");
}

}  // namespace pelko
