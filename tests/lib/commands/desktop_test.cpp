#include "support/commands.h"

namespace pelko::test {
namespace {

using Desktop = CommandTest;

TEST_F(Desktop, StartPathIsWhatFollowsTheFirstOpenAndIsAnsweredOnce) {
  const std::vector<std::pair<Texts, Json>> cases = {
      {{"pelko", "--open", " no/such ü/"}, " no/such ü/"},
      {{"pelko", "other", "--open", "first", "--open", "second"}, "first"},
      {{"pelko", "--open", "--open", "second"}, "--open"},
      {{"pelko", "--open", "caf\xe9"}, "caf\uFFFD"},
      {{"pelko"}, nullptr},
      {{"pelko", "path", "--open"}, nullptr},
      {{"pelko", "--OPEN", "path"}, nullptr},
      {{"pelko", "--open=path", "other"}, nullptr},
  };
  for (const auto& [arguments, expected] : cases) {
    application.arguments = arguments;
    application.start_path_taken = false;
    EXPECT_EQ(call("startup_path"), expected) << testing::PrintToString(arguments);
    EXPECT_EQ(call("startup_path"), nullptr);
  }
}

}  // namespace
}  // namespace pelko::test
