// Floats to and from text without the locale, the same in every standard library (some lack the
// floating-point forms of <charconv>).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole of `text` as a float ("1.5", "-2e3", "inf"); none for anything else, a leading '+',
// spaces, hexadecimal or a value out of range.
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);

// The fewest significant digits that read back as `value`, written the shorter way of plain
// ("0.001") and scientific ("1e-05"), plain on a tie.
std::string shortestText(float value);
// The same digits, always written plain ("100000000000000000000").
std::string shortestFixedText(float value);

}  // namespace engine
