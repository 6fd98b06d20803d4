#pragma once

#include "vcs/runner.h"

namespace pelko::hg {

// In a private configuration file, which Mercurial reads after the user's own. It holds for https only.
void hand_over_login(ClientRun& run, const Credential& login);

}  // namespace pelko::hg
