/*
 * Checks how a number becomes text, in two stages: one function builds a composite format from a
 * count of decimals, and another applies such a format to a float. The expected texts fix the
 * rounding, the escaping of braces, the decimal separator and the answer to formats that cannot be
 * parsed. The separator comes from the process-wide C++ locale, so the test that changes it does
 * so through a guard that puts the old one back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "tests/support/LogCapture.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/MNumberFormat.h"

using DeziDUzadu::formatComposite;
using DeziDUzadu::MNumberFormat;
using DeziDUzadu::MNumberFormatImpl;

namespace {

struct Implementer : MNumberFormat {};

// A locale whose decimal separator is a comma, made in place so that no system locale is needed.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class GlobalLocale {
 public:
  // Setting the global locale returns the one it replaces, which is kept here so that the
  // destructor can restore it for the tests that follow.
  explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
  ~GlobalLocale() { std::locale::global(previous_); }

 private:
  std::locale previous_;
};

TEST(NumberFormat, FormatStringsHaveOneZeroPerDecimal) {
  const Implementer self;
  EXPECT_EQ(MNumberFormatImpl::formatNumbersBehindComma(self, 0), "{0:0}");
  EXPECT_EQ(MNumberFormatImpl::formatNumbersBehindComma(self, 1), "{0:0.0}");
  EXPECT_EQ(MNumberFormatImpl::formatNumbersBehindComma(self, 2), "{0:0.00}");
  EXPECT_EQ(MNumberFormatImpl::formatNumbersBehindComma(self, 3), "{0:0.000}");
  EXPECT_THROW(MNumberFormatImpl::formatNumbersBehindComma(self, -1), std::invalid_argument);
}

TEST(NumberFormat, RoundsHalfAwayFromZeroWithAtLeastOneDigitBeforeThePoint) {
  // The ties 2.5 and 0.125 are exact in binary, so they show the rounding rule itself: half to
  // even would give 2 and 0.12. A value that rounds to zero loses its sign, as -0.04 does.
  const struct {
    const char* format;
    float value;
    const char* shown;
  } cases[] = {
      {"{0:0.00}", 1.23456f, "1.23"},     {"{0:0.000}", 42.5f, "42.500"},  {"{0:0.000}", 0.25f, "0.250"},
      {"{0:0}", 2.5f, "3"},               {"{0:0}", -2.5f, "-3"},          {"{0:0.00}", 0.125f, "0.13"},
      {"{0:0.00}", 9.999f, "10.00"},      {"{0:0.0}", -0.04f, "0.0"},      {"{0:0}", 0, "0"},
      {"{0:00.0}", 7.25f, "07.3"},        {"{0}", 1.25f, "1.25"},          {"{0:0.000} €", 0.25f, "0.250 €"},
      {"{{{0:0}}}", 4, "{4}"},            {"{0:0.0}", 1e10f, "10000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatComposite(c.format, c.value), c.shown) << c.format << " " << c.value;
}

TEST(NumberFormat, TheDecimalSeparatorIsTheGlobalLocales) {
  // The new locale takes ownership of the facet and deletes it with the last locale that holds it.
  const GlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(formatComposite("{0:0.00}", 1.23456f), "1,23");
  EXPECT_EQ(formatComposite("{0:0.000}%", 42.5f), "42,500%");
  EXPECT_EQ(formatComposite("{0:0}", 1.5f), "2");
}

TEST(NumberFormat, AFormatThatIsNotUnderstoodIsShownAsItIsWithOneLogLine) {
  testing_support::LogCapture log;
  for (const char* format : {"{0:#.##}", "{1}", "{0:0.0", "a}b", "{0:0.0x}"}) {
    // Cleared for each format, so that the comparison below sees the line of this format alone.
    log.clear();
    EXPECT_EQ(formatComposite(format, 1), format);
    EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("formatComposite: the format '") + format +
                                                    "' is not understood"});
  }
}

TEST(NumberFormat, NumbersWithoutDigitsHaveNames) {
  EXPECT_EQ(formatComposite("{0:0.0}", std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(formatComposite("{0:0.0}", std::numeric_limits<float>::infinity()), "∞");
  EXPECT_EQ(formatComposite("{0:0.0}", -std::numeric_limits<float>::infinity()), "-∞");
}

}  // namespace
