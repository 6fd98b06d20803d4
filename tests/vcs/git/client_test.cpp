#include "support/real/git.h"
#include "support/working_copy.h"

namespace pelko::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Git, EveryKind, testing::Values(&real_git));

}  // namespace
}  // namespace pelko::test
