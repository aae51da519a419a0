/*
 * Compares the number formatting helpers with std::to_chars character by character, then checks
 * which texts parseFloat accepts. Parsing is strict: the whole text must be a number, and a
 * refusal is an empty optional.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/NumberText.h"

using namespace engine;

namespace {

// Where the standard library has the floating-point <charconv>, the helpers must write exactly
// what it writes.
std::string standardShortest(float value, bool fixed) {
  // Large enough for the fixed form of the extreme floats: the largest takes 39 digits, and 1e-45
  // takes 47 characters.
  char buffer[128];
  auto written = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                       : std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end comes from the returned pointer.
  return std::string(buffer, written.ptr);
}

TEST(NumberText, WritesTheSameShortestDigitsAsTheStandardLibrary) {
  // Includes negative zero, whose sign must survive, and the largest, smallest normal and smallest
  // subnormal floats.
  const float values[] = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 0.125f, 2.5f, 1e-5f, 1e-4f, 123456.0f, 1234567.0f,
                          1e7f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 9.999999f, 0.3f, 100.0f, 1e16f,
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (float value : values) {
    EXPECT_EQ(shortestText(value), standardShortest(value, false)) << value;
    EXPECT_EQ(shortestFixedText(value), standardShortest(value, true)) << value;
  }
}

TEST(NumberText, ReadsOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<float> value;
  } cases[] = {{"1.5", 1.5f},   {"-2e3", -2000.0f}, {"0", 0.0f},          {".5", 0.5f},
               {"12", 12.0f},   {"", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
               {"1 ", std::nullopt}, {"0x10", std::nullopt}, {"1e99", std::nullopt}, {"abc", std::nullopt},
               {"1.5px", std::nullopt}};
  // 1e99 is well formed but too large for a float, so it is refused and not turned into infinity.
  for (const Case& c : cases) EXPECT_EQ(parseFloat(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(*parseFloat("inf")));
  // NaN differs from itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(*parseFloat("nan")));
}

}  // namespace
