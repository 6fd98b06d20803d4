#pragma once

#include <memory>

#include "support/real_client.h"

namespace pelko::test {

// With a repository that the client opens itself.
std::unique_ptr<RealClient> real_cvs();

// With a pserver on loopback that lets "ann" in without a password. The client behaves differently with it.
std::unique_ptr<RealClient> real_cvs_pserver();

}  // namespace pelko::test
