// The built-in measurer: every code point advances half the font size, a line is 1.2 × the
// size (times the line spacing) high, lines break at line feeds and, when the text wraps, at
// the last space that fits (or inside a word longer than the line). Markup takes no room.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/TextMeasurer.h"

namespace engine::ui {

class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;     // times the font size
  static constexpr float kLineHeight = 1.2f;  // times the font size

  Vec2 preferredSize(const Text& text, float wrapWidth) override;
  CaretPlace caret(const Text& text, std::size_t index) override;
  std::size_t characterIndexAt(const Text& text, Vec2 local) override;

 private:
  struct Line {
    std::size_t first, end;  // characters [first, end) are shown; a break character may follow
  };
  // Breaks the text into lines_; returns the advance of one character.
  float breakLines(const Text& text, float wrapWidth);
  std::size_t lineOf(std::size_t index) const;
  // Top of the first line and left end of line `line`, in the text's rectangle.
  Vec2 origin(const Text& text, std::size_t line, float advance) const;

  std::vector<Line> lines_;
};

}  // namespace engine::ui
