/*
 * Checks that a start which fails ends the process with code 101 and an error text, once because
 * the window function throws and once because no page is given.
 */
#include "lib/start.h"

#include <gtest/gtest.h>

#include "support/brotli.h"

namespace pelko {
namespace {

using testing::ExitedWithCode;

std::unique_ptr<shell::Window> no_window(const shell::WindowSetup&) { throw std::runtime_error("no screen"); }

TEST(StartDeathTest, AFailureEndsTheProcessWithItsTextAndCode101) {
  const auto stream = test::brotli_stream("page");
  const shell::PageFile files[] = {{"/index.html", 4, stream}};
  // EXPECT_EXIT runs the statement in a child process, so the test program outlives it.
  EXPECT_EXIT(start({}, {files}, no_window), ExitedWithCode(101), "Pelko could not start: no screen");
  EXPECT_EXIT(start({}, {}, no_window), ExitedWithCode(101), "context failed during its creation");
}

}  // namespace
}  // namespace pelko
