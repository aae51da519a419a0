/*
 * Runs the command-line parser on one --window value at a time and checks both outcomes: a parsed
 * size, or no options and an exact error text that quotes the value.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace engine {
namespace {

std::optional<AppOptions> parse(const char* window, std::string& error) {
  const char* argv[] = {"rebound", "--window", window};
  return parseCommandLine(3, argv, error);
}

TEST(WindowSizeOption, TakesWidthByHeightInPoints) {
  std::string error;
  auto options = parse("900x640", error);
  ASSERT_TRUE(options) << error;
  ASSERT_TRUE(options->windowSize);
  EXPECT_EQ(options->windowSize->width, 900);
  EXPECT_EQ(options->windowSize->height, 640);
}

TEST(WindowSizeOption, RefusesWhatIsNotASize) {
  // 0 and 20000 are well-formed numbers refused for their range; 9e2 is refused although it would
  // read as 900 in floating point.
  for (const char* bad : {"900", "900x", "x640", "0x640", "900x0", "-9x640", "900x640x2", "9e2x640", "20000x640", ""}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(parse(bad, error));
    EXPECT_EQ(error, std::string("--window needs a size WIDTHxHEIGHT (each from 1 to 16384), got '") + bad + "'");
  }
}

}  // namespace
}  // namespace engine
