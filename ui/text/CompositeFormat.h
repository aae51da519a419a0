// Composite formatting of one number, the way the toolkit's format strings describe it: literal
// text with items that stand for the number, "{{" and "}}" for braces.
//
//   "{0}"        the shortest form that reads back       1.25
//   "{0:0.00}"   rounded to two decimals                 1.23  (as many zeros after the point;
//                half away from zero, on the shortest decimal that reads back as the float)
//   "{0:00}"     at least two digits before the point    07
//
// The decimal separator is the one of the global C++ locale (std::locale()), so a program that
// sets a locale with a comma shows 1,23. Digits are not grouped.
#pragma once

#include <string>
#include <string_view>

namespace DeziDUzadu {

// A format that is not understood gives one log line and is returned as it is.
std::string formatComposite(std::string_view format, float value);

}  // namespace DeziDUzadu
