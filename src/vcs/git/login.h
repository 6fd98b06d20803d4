#pragma once

#include "vcs/runner.h"

namespace pelko::git {

// As a header that Git sends to the host alone, and only over https on the standard port.
void hand_over_login(ClientRun& run, const Credential& login);

}  // namespace pelko::git
