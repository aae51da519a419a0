// The built-in text measurer: fixed advances, greedy line breaking, carets from columns.
#include "platform/ui/detail/FixedAdvanceMeasurer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/core/Utf8.h"

namespace engine::ui {
namespace {

// Lays out text by counting code points, each with the same advance. The public queries call
// breakLines, which refills the shared lines_, and then read that list, partly through lineOf and
// origin, so those two are valid only after a break for the same text and width. Indices count
// shown characters: a skipped tag has no index, while a line feed or breaking space keeps its own.
// Vertical positions grow upwards, so lines step down from the top.
float lineHeight(const Text& text) {
  return FixedAdvanceMeasurer::kLineHeight * static_cast<float>(text.fontSize()) * text.lineSpacing();
}

Rect rectOf(const Text& text) { return text.rectTransform() ? text.rectTransform()->rect() : Rect{}; }

}  // namespace

float FixedAdvanceMeasurer::breakLines(const Text& text, float wrapWidth) {
  const float advance = kAdvance * static_cast<float>(text.fontSize());
  const bool wrap = text.wraps() && wrapWidth > 0;
  const std::string_view s = text.text();
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  lines_.clear();
  std::size_t index = 0, first = 0, lastSpace = none;
  for (std::size_t pos = 0; pos < s.size();) {
    if (text.richText() && s[pos] == '<') {
      if (std::size_t close = s.find('>', pos); close != std::string_view::npos) {
        pos = close + 1;
        continue;
      }
    }
    const char32_t cp = utf8::decodeOrReplacement(s, pos);
    if (cp == '\n') {
      lines_.push_back({first, index});
      first = ++index;
      lastSpace = none;
      continue;
    }
    while (wrap && index > first && static_cast<float>(index - first + 1) * advance > wrapWidth + 1e-3f) {
      if (lastSpace != none) {  // the space is the break and is not shown
        lines_.push_back({first, lastSpace});
        first = lastSpace + 1;
      } else {
        lines_.push_back({first, index});
        first = index;
      }
      lastSpace = none;
    }
    if (cp == ' ') lastSpace = index;
    ++index;
  }
  lines_.push_back({first, index});
  return advance;
}

// An index on the breaking space stays on the line before it; at a break inside a word it belongs
// to the next line.
std::size_t FixedAdvanceMeasurer::lineOf(std::size_t index) const {
  std::size_t line = 0;
  while (line + 1 < lines_.size() && lines_[line + 1].first <= index) ++line;
  return line;
}

Vec2 FixedAdvanceMeasurer::origin(const Text& text, std::size_t line, float advance) const {
  Rect r = rectOf(text);
  Vec2 a = anchorFraction(text.alignment());
  float total = static_cast<float>(lines_.size()) * lineHeight(text);
  float width = static_cast<float>(lines_[line].end - lines_[line].first) * advance;
  return {r.x + (r.width - width) * a.x, r.yMax() - (r.height - total) * a.y};
}

Vec2 FixedAdvanceMeasurer::preferredSize(const Text& text, float wrapWidth) {
  // breakLines would give empty text one line, and so a height.
  if (text.text().empty()) return {};
  float advance = breakLines(text, wrapWidth);
  std::size_t widest = 0;
  for (const Line& l : lines_) widest = std::max(widest, l.end - l.first);
  return {static_cast<float>(widest) * advance, static_cast<float>(lines_.size()) * lineHeight(text)};
}

CaretPlace FixedAdvanceMeasurer::caret(const Text& text, std::size_t index) {
  float advance = breakLines(text, rectOf(text).width);
  index = std::min(index, lines_.back().end);
  std::size_t line = lineOf(index);
  Vec2 o = origin(text, line, advance);
  float h = lineHeight(text);
  float column = static_cast<float>(std::min(index, lines_[line].end) - lines_[line].first);
  return {{o.x + column * advance, o.y - static_cast<float>(line + 1) * h}, h, static_cast<int>(line)};
}

std::size_t FixedAdvanceMeasurer::characterIndexAt(const Text& text, Vec2 local) {
  float advance = breakLines(text, rectOf(text).width);
  float h = lineHeight(text);
  float fromTop = origin(text, 0, advance).y - local.y;
  auto line = static_cast<std::size_t>(
      std::clamp(std::floor(h > 0 ? fromTop / h : 0), 0.0f, static_cast<float>(lines_.size() - 1)));
  const Line& l = lines_[line];
  // Rounding picks the nearest gap between characters: with an advance of 10, an offset of 14
  // gives column 1 and 16 gives column 2.
  float column = advance > 0 ? std::round((local.x - origin(text, line, advance).x) / advance) : 0;
  return l.first + static_cast<std::size_t>(std::clamp(column, 0.0f, static_cast<float>(l.end - l.first)));
}

}  // namespace engine::ui
