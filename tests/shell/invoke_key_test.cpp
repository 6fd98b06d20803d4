/*
 * Pins the Z85 encoding to fixed vectors and checks the length and freshness of generated keys.
 */
#include "shell/invoke_key.h"

#include <gtest/gtest.h>

namespace pelko::shell {
namespace {

TEST(InvokeKey, IsWrittenInZ85) {
  EXPECT_EQ(z85("\x86\x4F\xD2\x6F\xB5\x59\xF7\x5B"), "HelloWorld");  // The example of the standard.
  EXPECT_EQ(z85(std::string(4, '\0') + "\xFF\xFF\xFF\xFF"), "00000%nSc0");
}

TEST(InvokeKey, HasTwentyCharactersAndIsNewEveryTime) {
  // Z85 writes 4 bytes as 5 characters, so 20 characters stand for 16 bytes.
  EXPECT_EQ(make_invoke_key().size(), 20U);
  EXPECT_NE(make_invoke_key(), make_invoke_key());
}

}  // namespace
}  // namespace pelko::shell
