#pragma once

#include "vcs/runner.h"

namespace pelko::svn {

// The password goes to the standard input, and svn is told not to remember it.
void hand_over_login(ClientRun& run, const Credential& login);

}  // namespace pelko::svn
