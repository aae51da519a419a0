// The markup of rich text: <color=…>, <b>, <i>, <size=N> and their closing tags.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

struct RichTextTag {
  enum class Kind { color, bold, italic, size };
  Kind kind = Kind::color;
  bool closing = false;
  std::size_t length = 0;  // bytes of the whole tag, brackets included
  Color color;             // for an opening color tag
  float size = 0;          // for an opening size tag, in pixels
};

// The tag at the start of `text` (which begins with '<'), or nothing when it is not a well-formed,
// known tag: such text is shown as it is written.
[[nodiscard]] std::optional<RichTextTag> parseRichTextTag(std::string_view text);

// Colour names and #RRGGBB / #RRGGBBAA, as color tags take them.
[[nodiscard]] std::optional<Color> parseColorValue(std::string_view value);

}  // namespace engine
