#include "platform/core/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// A finite float as significant digits and the power of ten of the first one.
struct Decimal {
  std::string digits;  // no leading or trailing zeros; "0" for zero
  int exponent = 0;
  bool negative = false;
};

// snprintf and strtof read the same locale, so what one writes the other reads back.
Decimal shortestDecimal(float value) {
  Decimal decimal;
  decimal.negative = std::signbit(value);
  char buffer[32];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  const char* p = buffer + (decimal.negative ? 1 : 0);
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') decimal.digits += *p;
  decimal.exponent = std::atoi(p + 1);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  if (decimal.digits == "0") decimal.exponent = 0;
  return decimal;
}

// A whole number is written with its exact digits rather than padded with zeros, as <charconv> does.
std::string plain(const Decimal& d, float value) {
  std::string out = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
  } else if (d.exponent + 1 >= count) {
    char exact[64];  // the largest float has 39 digits
    std::snprintf(exact, sizeof exact, "%.0f", std::fabs(static_cast<double>(value)));
    out += exact;
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.exponent + 1));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
  }
  return out;
}

std::string scientific(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

std::optional<std::string> notFinite(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return std::nullopt;
}

}  // namespace

std::optional<float> parseFloat(std::string_view text) {
  // strtof also takes leading spaces, '+' and hexadecimal; the point is the locale's, so only
  // digits, signs, exponents and the words for infinity and NaN pass on to it.
  constexpr std::size_t kLongest = 64;
  if (text.empty() || text.size() > kLongest || text[0] == '+') return std::nullopt;
  if (text.find_first_not_of("0123456789.eE+-infatyINFATY") != std::string_view::npos) return std::nullopt;
  std::string copy(text);
  if (const auto point = copy.find('.'); point != std::string::npos) {
    copy[point] = *std::localeconv()->decimal_point;
  }
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return value;
}

std::string shortestText(float value) {
  if (auto word = notFinite(value)) return *word;
  const Decimal decimal = shortestDecimal(value);
  std::string fixed = plain(decimal, value);
  std::string other = scientific(decimal);
  return other.size() < fixed.size() ? other : fixed;
}

std::string shortestFixedText(float value) {
  if (auto word = notFinite(value)) return *word;
  return plain(shortestDecimal(value), value);
}

}  // namespace engine
