/*
 * Declares the factory for the client that drives the real `fossil` program.
 */
#pragma once

#include <memory>

#include "support/real_client.h"

namespace pelko::test {

std::unique_ptr<RealClient> real_fossil();

}  // namespace pelko::test
