/*
 * Formats one float by walking the format string once. compose copies literal text, hands what
 * stands between braces to parseItem and lets appendNumber write the value. Fixed decimals are
 * rounded on decimal text by roundedDigits, not by float arithmetic. Any item that is not
 * understood makes compose fail, and formatComposite then returns the format itself.
 */
#include "ui/text/CompositeFormat.h"

#include <algorithm>
#include <cmath>
#include <locale>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace DeziDUzadu {
namespace {

// Marks the plain "{0}" item; real counts of decimals start at 0, so -1 cannot clash with one.
constexpr int kShortest = -1;

struct NumberItem {
  std::size_t integerDigits = 1;
  int decimals = kShortest;
};

// The text between the braces: "0", or "0:" with one or more zeros, then optionally a point and zeros.
bool parseItem(std::string_view item, NumberItem& out) {
  if (item == "0") {
    out = {};
    return true;
  }
  if (!item.starts_with("0:")) return false;
  item.remove_prefix(2);
  // For "0.00" the first other character is the point at index 1, giving one integer digit and,
  // below, two decimals. For "00" there is none, so the whole text counts as integer digits.
  const std::size_t zeros = item.find_first_not_of('0');
  out.integerDigits = zeros == std::string_view::npos ? item.size() : zeros;
  if (out.integerDigits == 0) return false;
  item.remove_prefix(out.integerDigits);
  out.decimals = 0;
  if (item.empty()) return true;
  if (item[0] != '.' || item.find_first_not_of('0', 1) != std::string_view::npos) return false;
  out.decimals = static_cast<int>(item.size() - 1);
  return true;
}

char decimalSeparator() { return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(); }

// The digits of |value| rounded to `decimals`, without the point: the shortest decimal that reads
// back as the float, rounded half away from zero, so 0.125 shows as 0.13 and 2.5 as 3.
std::string roundedDigits(float value, std::size_t decimals) {
  const std::string text = engine::shortestFixedText(std::fabs(value));
  const std::string_view shortest(text);
  // A whole number such as "12" has no point: find gives npos, min turns that into the length, and
  // the fraction comes out empty.
  const std::size_t point = std::min(shortest.find('.'), shortest.size());
  const std::string_view fraction = shortest.substr(std::min(point + 1, shortest.size()));
  std::string digits(shortest.substr(0, point));
  digits.append(fraction.substr(0, decimals));
  // Pads a short fraction: 2.5 to three decimals gives "25" and then "2500". The min keeps the
  // unsigned subtraction from wrapping when the fraction is longer.
  digits.append(decimals - std::min(decimals, fraction.size()), '0');
  // Only the first dropped digit decides. 9.996 to two decimals starts as "999"; the 6 rounds up,
  // the carry turns every 9 into 0, and the leading 1 gives "1000", which appendNumber splits into
  // 10 and 00.
  if (fraction.size() > decimals && fraction[decimals] >= '5') {
    bool carry = true;
    for (std::size_t i = digits.size(); carry && i-- > 0;) {
      carry = digits[i] == '9';
      digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (carry) digits.insert(digits.begin(), '1');
  }
  return digits;
}

void appendNumber(std::string& out, float value, NumberItem item) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-∞" : "∞";
    return;
  }
  if (item.decimals == kShortest) {
    std::string shortest = engine::shortestText(value);
    if (const std::size_t point = shortest.find('.'); point != std::string::npos) shortest[point] = decimalSeparator();
    out += shortest;
    return;
  }
  const auto decimals = static_cast<std::size_t>(item.decimals);
  const std::string digits = roundedDigits(value, decimals);
  // A value that rounds to zero shows no sign.
  if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos) out += '-';
  // The last `decimals` digits are the fraction, also after a carry has lengthened the text.
  const std::size_t wholeDigits = digits.size() - decimals;
  if (wholeDigits < item.integerDigits) out.append(item.integerDigits - wholeDigits, '0');
  out.append(digits, 0, wholeDigits);
  if (decimals == 0) return;
  out += decimalSeparator();
  out.append(digits, wholeDigits);
}

bool compose(std::string_view format, float value, std::string& out) {
  for (std::size_t at = 0; at < format.size();) {
    const char c = format[at];
    // Doubled braces are tested before items, so "{{0}}" gives the literal {0}, while "{{{0}}}"
    // gives the number within braces.
    if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
      out += c;
      at += 2;
    } else if (c == '{') {
      const std::size_t close = format.find('}', at);
      NumberItem item;
      if (close == std::string_view::npos || !parseItem(format.substr(at + 1, close - at - 1), item)) return false;
      appendNumber(out, value, item);
      at = close + 1;
    } else if (c == '}') {
      return false;
    } else {
      out += c;
      ++at;
    }
  }
  return true;
}

}  // namespace

std::string formatComposite(std::string_view format, float value) {
  std::string out;
  out.reserve(format.size() + 16);
  // On failure `out` may already hold part of the text, so it is dropped.
  if (compose(format, value, out)) return out;
  engine::log("formatComposite: the format '" + std::string(format) + "' is not understood");
  return std::string(format);
}

}  // namespace DeziDUzadu
