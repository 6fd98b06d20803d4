#pragma once

#include <memory>

#include "support/real_client.h"

namespace pelko::test {

// Serves the usual layout through svnserve, and answers the address of its trunk.
std::unique_ptr<RealClient> real_svn();

}  // namespace pelko::test
