/*
 * Declares the constant that describes CVS to the client runner.
 */
#pragma once

#include "vcs/runner.h"

namespace pelko::cvs {

extern const ClientProgram kProgram;

}  // namespace pelko::cvs
