/*
 * Shares one constant, defined in program.cpp, that GitClient hands its base class.
 */
#pragma once

#include "vcs/runner.h"

namespace pelko::git {

extern const ClientProgram kProgram;

}  // namespace pelko::git
