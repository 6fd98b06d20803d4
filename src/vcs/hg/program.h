#pragma once

#include "vcs/runner.h"

namespace pelko::hg {

extern const ClientProgram kProgram;

}  // namespace pelko::hg
