/*
 * Turns a string, with optional markup, into lines of placed glyphs, and answers size, caret and
 * drawing requests from them. Layouts start with begin(), which resets the shared state; layOut()
 * then reads the text once and hands finished lines to endLine(), and the Pass decides whether a
 * line is kept, tested for visibility or only measured. Character x positions are relative to
 * their line, while placeLine() gives the line its left edge and baseline, with y pointing up.
 * draw(), caret() and lineOf() read what the last pass left behind.
 */
#include "platform/render/detail/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/detail/RichTextTag.h"
#include "platform/core/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxTagDepth = 16;  // deeper nesting shows the extra tags as text
// A text laid out in a rectangle of its own measured width stays on one line despite rounding.
constexpr float kWrapSlack = 0.01f;

// What the markup read so far asks for.
struct Style {
  // Open values of a kind fill the slots below its depth, and the one at depth - 1 is in force.
  // Bold and italic carry no value, so a count is enough.
  std::array<Color, kMaxTagDepth> colors;
  std::array<float, kMaxTagDepth> sizes;
  int colorDepth = 0, sizeDepth = 0, boldDepth = 0, italicDepth = 0;

  // Applies `tag`; false when it does not fit the open tags and so is plain text.
  bool apply(const RichTextTag& tag) {
    switch (tag.kind) {
      case RichTextTag::Kind::color: return step(colorDepth, tag.closing, [&] { colors[colorDepth] = tag.color; });
      case RichTextTag::Kind::size: return step(sizeDepth, tag.closing, [&] { sizes[sizeDepth] = tag.size; });
      case RichTextTag::Kind::bold: return step(boldDepth, tag.closing, [] {});
      case RichTextTag::Kind::italic: return step(italicDepth, tag.closing, [] {});
    }
    return false;
  }
  template <typename Push>
  static bool step(int& depth, bool closing, Push push) {
    if (closing) {
      if (depth == 0) return false;
      --depth;
      return true;
    }
    if (depth == kMaxTagDepth) return false;
    push();
    ++depth;
    return true;
  }
};

bool isSpace(char32_t c) { return c == ' '; }
bool isLineFeed(char32_t c) { return c == '\n'; }
bool isControl(char32_t c) { return c < 0x20; }

// Glyphs are rasterised at whole pixel sizes and scaled by what is left over.
int rasterSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, GlyphAtlas::kMaxPixelSize); }

}  // namespace

// Must run before each layOut(), or the size, lines and kerning partner of the previous text would
// carry over. On false the layout is left empty.
bool TextLayout::begin(const TextSettings& settings) {
  characters_.clear();
  lines_.clear();
  size_ = {};
  havePrevious_ = false;
  lastLineHeight_ = 0;
  // Written as a negation so that a NaN size is refused along with zero and negative ones.
  if (!settings.font || !settings.font->regular || !(settings.size > 0)) return false;
  baseMetrics_ = settings.font->regular->lineMetrics(settings.size);
  return true;
}

// Keeps every character, so indices into the result count characters from the start of the text,
// leaving out applied tags. Lines are placed afterwards because centred and bottom text needs the
// total height first.
void TextLayout::build(std::string_view text, const TextSettings& settings, const Rect& bounds) {
  if (!begin(settings)) return;
  Pass pass{Keep::all, {}, 0, false};
  layOut(text, settings, bounds, pass);
  float top = startTop(settings, bounds);
  for (Line& line : lines_) placeLine(line, settings, bounds, top);
}

void TextLayout::buildVisible(std::string_view text, const TextSettings& settings, const Rect& bounds,
                              const Rect& visible) {
  if (!begin(settings)) return;
  float height = 0;
  if (static_cast<int>(settings.alignment) / 3 != 0) {  // centred or bottom lines: the height comes first
    Pass measuring{Keep::none, {}, 0, false};
    layOut(text, settings, bounds, measuring);
    height = size_.y;
    begin(settings);
  }
  size_.y = height;
  // Glyphs reach a little past their line (accents, slanted and large markup); a line's margin covers them.
  Pass pass{Keep::visible, visible.grown(baseMetrics_.height()), startTop(settings, bounds), false};
  layOut(text, settings, bounds, pass);
}

Vec2 TextLayout::measure(std::string_view text, const TextSettings& settings, float wrapWidth) {
  if (!begin(settings)) return {};
  Pass pass{Keep::none, {}, 0, false};
  layOut(text, settings, {0, 0, wrapWidth, 0}, pass);
  return size_;
}

void TextLayout::layOut(std::string_view text, const TextSettings& settings, const Rect& bounds, Pass& pass) {
  const Font& font = *settings.font;
  Style style;
  std::size_t offset = 0, first = 0, lastSpace = 0;
  bool haveSpace = false;
  float pen = 0, height = 0;
  while (offset < text.size() && !pass.done) {
    // A tag that does not parse or does not fit falls through, and its '<' is laid out as an
    // ordinary character.
    if (settings.richText && text[offset] == '<') {
      auto tag = parseRichTextTag(text.substr(offset));
      if (tag && style.apply(*tag)) {
        offset += tag->length;
        continue;
      }
    }
    char32_t c = utf8::decodeOrReplacement(text, offset);
    bool bold = settings.bold || style.boldDepth > 0;
    Character ch{};
    ch.codepoint = c;
    ch.face = bold && font.bold ? font.bold : font.regular;
    ch.embolden = bold && !font.bold;
    ch.italic = settings.italic || style.italicDepth > 0;
    ch.size = style.sizeDepth > 0 ? style.sizes[style.sizeDepth - 1] : settings.size;
    ch.color = style.colorDepth > 0 ? style.colors[style.colorDepth - 1] : settings.color;
    ch.color.a *= style.colorDepth > 0 ? settings.color.a : 1.0f;  // markup keeps the text's fading
    if (!isControl(c)) {
      ch.glyph = ch.face->glyphIndex(c);
      ch.advance = ch.face->advance(ch.glyph, ch.size);
      if (ch.embolden) {
        int pixels = rasterSize(ch.size);
        ch.advance += GlyphAtlas::emboldenWidth(pixels) * ch.size / static_cast<float>(pixels);
      }
      // Only glyphs of one face and size are kerned together. previous_ is a copy because the
      // character itself may already have been erased with its line.
      if (havePrevious_ && previous_.face == ch.face && previous_.size == ch.size && !isControl(previous_.codepoint))
        ch.kerning = ch.face->kerning(previous_.glyph, ch.glyph, ch.size);
    }
    previous_ = ch;
    havePrevious_ = true;

    // A finished line leaves characters_ unless kept; `first` and `lastSpace` follow the move.
    auto finish = [&](std::size_t end) {
      std::size_t kept = characters_.size();
      if (!endLine(first, end, settings, bounds, pass)) pass.done = true;
      // When a line is dropped, what follows slides down: with first 0 and end 3, three characters
      // go and the next line starts at 0 again. When it is kept, the next line starts at 3.
      std::size_t removed = kept - characters_.size();
      first = end - removed;
      lastSpace -= std::min(lastSpace, removed);
      height += lastLineHeight_ * settings.lineSpacing;
    };
    std::size_t i = characters_.size();
    characters_.push_back(ch);
    if (isLineFeed(c)) {
      characters_[i].x = pen;
      finish(i + 1);
      pen = 0, haveSpace = false;
      continue;
    }
    // Break after the last space; when that is not enough (a word longer than the line), before
    // this character.
    while (settings.wrap && !isSpace(c) && i > first && pen + ch.kerning + ch.advance > bounds.width + kWrapSlack) {
      std::size_t next = haveSpace ? lastSpace + 1 : i;
      std::size_t before = characters_.size();
      finish(next);
      i -= before - characters_.size();
      pen = 0, haveSpace = false;
      for (std::size_t k = first; k < i; ++k) {
        characters_[k].x = pen + (k > first ? characters_[k].kerning : 0);
        pen = characters_[k].x + characters_[k].advance;
      }
    }
    if (isSpace(c)) lastSpace = i, haveSpace = true;
    characters_[i].x = pen + (i > first ? ch.kerning : 0);
    pen = characters_[i].x + characters_[i].advance;
  }
  // Also runs for empty text and after a final line feed, which end in an empty line with the base
  // metrics.
  if (!pass.done) {
    endLine(first, characters_.size(), settings, bounds, pass);
    height += lastLineHeight_ * settings.lineSpacing;
  }
  // The last line takes no spacing after it.
  size_.y = height + lastLineHeight_ * (1 - settings.lineSpacing);
}

// Measures characters [first, end), then either records the line or erases those characters, so
// the ranges of kept lines stay contiguous in characters_. Returns false once later lines need not
// be read.
bool TextLayout::endLine(std::size_t first, std::size_t end, const TextSettings& settings, const Rect& bounds,
                         Pass& pass) {
  Line line{first, end, 0, {}, 0, 0};
  for (std::size_t i = first; i < end; ++i) {
    const Character& ch = characters_[i];
    // Trailing spaces do not widen the line, so they do not shift centred or right-aligned text;
    // spaces between words count through the x of what follows them.
    if (!isSpace(ch.codepoint) && !isLineFeed(ch.codepoint)) line.width = ch.x + ch.advance;
    LineMetrics m = ch.face->lineMetrics(ch.size);
    line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
    line.metrics.descent = std::min(line.metrics.descent, m.descent);
    line.metrics.lineGap = std::max(line.metrics.lineGap, m.lineGap);
  }
  if (first == end) line.metrics = baseMetrics_;
  lastLineHeight_ = line.metrics.height();
  size_.x = std::max(size_.x, line.width);
  bool keep = pass.keep == Keep::all, more = true;
  if (pass.keep == Keep::visible) {
    // Lines that end up dropped are placed too, since this moves pass.top down to the next line.
    placeLine(line, settings, bounds, pass.top);
    float lineTop = line.baseline + line.metrics.ascent, lineBottom = line.baseline + line.metrics.descent;
    keep = lineTop > pass.visible.y && lineBottom < pass.visible.yMax();
    more = lineBottom > pass.visible.y;
  }
  if (keep) lines_.push_back(line);
  else characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(first),
                         characters_.begin() + static_cast<std::ptrdiff_t>(end));
  return more;
}

// Alignment divided by 3 is the row: 0 top, 1 middle, 2 bottom. Text 40 high in the middle of
// bounds from 0 to 100 starts at 70 and ends at 30. The top row ignores the height, which is why
// buildVisible() can skip measuring for it.
float TextLayout::startTop(const TextSettings& settings, const Rect& bounds) const {
  float height = size_.y;
  if (static_cast<int>(settings.alignment) / 3 == 0) return bounds.yMax();
  return static_cast<int>(settings.alignment) / 3 == 1 ? bounds.y + (bounds.height + height) * 0.5f : bounds.y + height;
}

// The remainder by 3 is the column: 0 left, 1 centre, 2 right. The line's position is rounded but
// `top` advances unrounded, so rounding errors do not add up down the text.
void TextLayout::placeLine(Line& line, const TextSettings& settings, const Rect& bounds, float& top) const {
  int horizontal = static_cast<int>(settings.alignment) % 3;
  float slack = bounds.width - line.width;
  line.left = std::round(bounds.x + (horizontal == 0 ? 0 : horizontal == 1 ? slack * 0.5f : slack));
  line.baseline = std::round(top - line.metrics.ascent);
  top -= line.metrics.height() * settings.lineSpacing;
}

std::size_t TextLayout::lineOf(std::size_t index) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (index < lines_[i].end) return i;
  return lines_.empty() ? 0 : lines_.size() - 1;
}

Caret TextLayout::caret(std::size_t index) const {
  if (lines_.empty()) return {};
  const Line* line = &lines_[lineOf(index)];
  float x;
  if (index < line->end) {
    x = characters_[std::max(index, line->first)].x;
  } else {
    // Past the last character the caret stands at its right edge, or at the line's left edge when
    // the last line is empty.
    x = line->end > line->first ? characters_[line->end - 1].x + characters_[line->end - 1].advance : 0;
  }
  return {{line->left + x, line->baseline + line->metrics.descent}, line->metrics.ascent - line->metrics.descent};
}

void TextLayout::draw(DrawList& list, const Affine2& transform, GlyphAtlas& atlas) const {
  // Unrotated, unscaled text lands on whole pixels, so glyph bitmaps map onto the screen one to one.
  Vec2 snap = transform.isTranslation() ? Vec2{std::round(transform.origin.x) - transform.origin.x,
                                               std::round(transform.origin.y) - transform.origin.y}
                                        : Vec2{};
  for (const Line& line : lines_)
    for (std::size_t i = line.first; i < line.end; ++i) {
      const Character& ch = characters_[i];
      if (isControl(ch.codepoint) || isSpace(ch.codepoint)) continue;
      int pixelSize = rasterSize(ch.size);
      const AtlasGlyph& glyph = atlas.glyph(*ch.face, ch.glyph, pixelSize, ch.embolden, ch.italic);
      if (glyph.width == 0) continue;
      // Text of size 13.4 is rasterised at 13 pixels and drawn 13.4 / 13, about 1.03, times as
      // large.
      float scale = ch.size / static_cast<float>(pixelSize);
      float left = std::round(line.left + ch.x) + glyph.left * scale;
      float top = line.baseline + glyph.top * scale;
      float bottom = top - glyph.height * scale, right = left + glyph.width * scale;
      auto corner = [&](float x, float y, Vec2 uv) {
        return list.addVertex(transform.transformPoint({x, y}) + snap, uv, ch.color);
      };
      // The order is bottom-left, top-left, top-right, bottom-right, and both triangles share the
      // first and third corners; uprightQuad() recognises quads by this pattern.
      std::uint32_t bl = corner(left, bottom, glyph.uv.min());
      corner(left, top, {glyph.uv.x, glyph.uv.yMax()});
      corner(right, top, glyph.uv.max());
      corner(right, bottom, {glyph.uv.xMax(), glyph.uv.y});
      list.addTriangle(glyph.page, bl, bl + 1, bl + 2);
      list.addTriangle(glyph.page, bl, bl + 2, bl + 3);
    }
}

Vec2 measureText(std::string_view text, const TextSettings& settings, float wrapWidth) {
  static TextLayout scratch;  // the engine runs on one thread; kept to spare allocations
  TextSettings measuring = settings;
  measuring.wrap = wrapWidth > 0 && std::isfinite(wrapWidth);
  return scratch.measure(text, measuring, measuring.wrap ? wrapWidth : 0);
}

}  // namespace engine
