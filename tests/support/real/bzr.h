/*
 * Declares the factory for the client that drives Bazaar.
 */
#pragma once

#include <memory>

#include "support/real_client.h"

namespace pelko::test {

std::unique_ptr<RealClient> real_bzr();

}  // namespace pelko::test
