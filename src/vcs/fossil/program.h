/*
 * Shares one description of the Fossil program with its client.
 */
#pragma once

#include "vcs/runner.h"

namespace pelko::fossil {

extern const ClientProgram kProgram;

}  // namespace pelko::fossil
