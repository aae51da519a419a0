// Text laid out in a rectangle: UTF-8 decoding, rich-text markup, word wrapping, alignment and
// line spacing; then glyph quads for a DrawList, measurement and caret positions.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/detail/Affine2.h"
#include "platform/render/detail/Font.h"
#include "platform/render/detail/GlyphAtlas.h"

namespace engine {

enum class TextAlignment {
  upperLeft, upperCenter, upperRight,
  middleLeft, middleCenter, middleRight,
  lowerLeft, lowerCenter, lowerRight,
};

struct TextSettings {
  const Font* font = nullptr;  // none lays out nothing
  float size = 14;             // em height in pixels
  Color color = Color::white();
  TextAlignment alignment = TextAlignment::upperLeft;
  bool wrap = true;            // off: lines break only at line feeds and may run past the edges
  float lineSpacing = 1;       // times the font's line height from one line to the next
  bool richText = true;        // off: markup shows as written
  bool bold = false;           // the whole text, as if inside <b>
  bool italic = false;         // the whole text, as if inside <i>
};

// Where a text cursor stands: the bottom of its line and the line's height, in local space.
struct Caret {
  Vec2 bottom;
  float height = 0;
};

class TextLayout {
 public:
  // Lays `text` out inside `bounds` (local space); wrapping breaks at the bounds' width. Buffers
  // are kept from one build to the next, so rebuilding every frame does not allocate.
  void build(std::string_view text, const TextSettings& settings, const Rect& bounds);
  // As build, keeping only the lines that cross `visible` (local space), so that drawing a long
  // text costs memory for what shows. Reading stops at the first line below `visible`: size()
  // and the character indices then cover only the lines read and kept.
  void buildVisible(std::string_view text, const TextSettings& settings, const Rect& bounds, const Rect& visible);

  // The size that build would give, keeping no character: the memory of one line, whatever the
  // text's length. Leaves the layout empty.
  Vec2 measure(std::string_view text, const TextSettings& settings, float wrapWidth);

  // Width of the widest line and height of all lines: the text's preferred size.
  Vec2 size() const { return size_; }
  // Characters as caret indices count them: decoded code points, markup excluded.
  std::size_t characterCount() const { return characters_.size(); }
  // The caret before character `index`; past the end, after the last one.
  Caret caret(std::size_t index) const;
  // The line (from 0, top first) that holds character `index`; past the end, the last line.
  std::size_t lineOf(std::size_t index) const;

  void draw(DrawList& list, const Affine2& transform, GlyphAtlas& atlas) const;

 private:
  struct Character {
    char32_t codepoint;
    const FontFace* face;
    int glyph;
    float size;
    Color color;
    bool embolden, italic;
    float advance;
    float kerning;  // against the character before, when both share face and size
    float x;        // pen position from the start of its line
  };
  struct Line {
    std::size_t first, end;
    float width;
    LineMetrics metrics;
    float left, baseline;
  };

  // Which lines a pass keeps: all (then placed at the end), those crossing the visible
  // rectangle (placed as they end), or none (measuring).
  enum class Keep { all, visible, none };
  struct Pass {
    Keep keep;
    Rect visible;
    float top;  // where the next line starts, when lines are placed as they end
    bool done;
  };

  // Starts over; false when the settings lay out nothing.
  bool begin(const TextSettings& settings);
  void layOut(std::string_view text, const TextSettings& settings, const Rect& bounds, Pass& pass);
  // Ends the line of characters [first, end); false once nothing below it can be kept.
  bool endLine(std::size_t first, std::size_t end, const TextSettings& settings, const Rect& bounds, Pass& pass);
  void placeLine(Line& line, const TextSettings& settings, const Rect& bounds, float& top) const;
  float startTop(const TextSettings& settings, const Rect& bounds) const;

  std::vector<Character> characters_;
  Character previous_{};   // the character read last, kept or not, for kerning
  bool havePrevious_ = false;
  float lastLineHeight_ = 0;
  std::vector<Line> lines_;
  LineMetrics baseMetrics_;
  Vec2 size_;
};

// The preferred size of `text` when wrapped at `wrapWidth` (zero or less: no wrapping).
Vec2 measureText(std::string_view text, const TextSettings& settings, float wrapWidth);

}  // namespace engine
