// What the validators need to know of an input's UTF-8 text before they judge it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace DeziDUzadu {

bool isValidUtf8(std::string_view text);
// The length in UTF-16 code units (a character past U+FFFF counts two), as text fields on the
// phone platforms count it; nothing when the text is not valid UTF-8.
std::optional<std::size_t> utf16Length(std::string_view text);

}  // namespace DeziDUzadu
