#pragma once

#include <memory>

#include "support/real_client.h"

namespace pelko::test {

// The main line is called "main".
std::unique_ptr<RealClient> real_git();

}  // namespace pelko::test
