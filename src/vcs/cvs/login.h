#pragma once

#include "vcs/runner.h"

namespace pelko::cvs {

// In a private pass file, for a pserver root. The run logs in as the user of the login, whoever the root
// names.
void hand_over_login(ClientRun& run, const Credential& login);

// The password as it stands in a pass file.
std::string scramble(std::string_view password);

}  // namespace pelko::cvs
