/*
 * Parses a command line that holds just the window option, then checks either the size that comes
 * out or the exact refusal line.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace engine {
namespace {

Result<AppOptions> parse(const char* window) {
  const char* argv[] = {"rebound", "--window", window};
  return parseCommandLine(3, argv);
}

TEST(WindowSizeOption, TakesWidthByHeightInPoints) {
  auto options = parse("900x640");
  ASSERT_TRUE(options) << options.fault().message();
  ASSERT_TRUE(options->windowSize);
  EXPECT_EQ(options->windowSize->width, 900);
  EXPECT_EQ(options->windowSize->height, 640);
}

TEST(WindowSizeOption, RefusesWhatIsNotASize) {
  // Both parts must be plain digits in range: 9e2 is refused though it would mean 900, and 20000
  // is over the limit of 16384.
  for (const char* bad : {"900", "900x", "x640", "0x640", "900x0", "-9x640", "900x640x2", "9e2x640", "20000x640", ""}) {
    SCOPED_TRACE(bad);
    const Result<AppOptions> options = parse(bad);
    EXPECT_FALSE(options);
    EXPECT_EQ(options.fault().message(),
              std::string("--window needs a size WIDTHxHEIGHT (each from 1 to 16384), got '") + bad + "'");
  }
}

}  // namespace
}  // namespace engine
