#pragma once

#include "vcs/runner.h"

namespace pelko::bzr {

extern const ClientProgram kProgram;

}  // namespace pelko::bzr
