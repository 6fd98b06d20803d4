#pragma once

#include "vcs/runner.h"

namespace pelko::svn {

extern const ClientProgram kProgram;

}  // namespace pelko::svn
