#include "platform/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/RichTextTag.h"
#include "platform/render/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxTagDepth = 16;  // deeper nesting shows the extra tags as text
// A text laid out in a rectangle of its own measured width stays on one line despite rounding.
constexpr float kWrapSlack = 0.01f;

// What the markup read so far asks for.
struct Style {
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

void TextLayout::build(std::string_view text, const TextSettings& settings, const Rect& bounds) {
  characters_.clear();
  lines_.clear();
  size_ = {};
  if (!settings.font || !settings.font->regular || !(settings.size > 0)) return;
  baseMetrics_ = settings.font->regular->lineMetrics(settings.size);
  readCharacters(text, settings);
  breakLines(settings.wrap, bounds.width);
  place(settings, bounds);
}

void TextLayout::readCharacters(std::string_view text, const TextSettings& settings) {
  const Font& font = *settings.font;
  Style style;
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (settings.richText && text[offset] == '<') {
      auto tag = parseRichTextTag(text.substr(offset));
      if (tag && style.apply(*tag)) {
        offset += tag->length;
        continue;
      }
    }
    char32_t c = decodeUtf8(text, offset);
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
      if (!characters_.empty()) {
        const Character& before = characters_.back();
        if (before.face == ch.face && before.size == ch.size && !isControl(before.codepoint))
          ch.kerning = ch.face->kerning(before.glyph, ch.glyph, ch.size);
      }
    }
    characters_.push_back(ch);
  }
}

void TextLayout::breakLines(bool wrap, float width) {
  std::size_t first = 0, lastSpace = 0;
  bool haveSpace = false;
  float pen = 0;
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    Character& ch = characters_[i];
    if (isLineFeed(ch.codepoint)) {
      ch.x = pen;
      endLine(first, i + 1);
      first = i + 1, pen = 0, haveSpace = false;
      continue;
    }
    // Break after the last space; when that is not enough (a word longer than the line), before
    // this character.
    while (wrap && !isSpace(ch.codepoint) && i > first && pen + ch.kerning + ch.advance > width + kWrapSlack) {
      std::size_t next = haveSpace ? lastSpace + 1 : i;
      endLine(first, next);
      first = next, pen = 0, haveSpace = false;
      for (std::size_t k = first; k < i; ++k) {
        characters_[k].x = pen + (k > first ? characters_[k].kerning : 0);
        pen = characters_[k].x + characters_[k].advance;
      }
    }
    if (isSpace(ch.codepoint)) lastSpace = i, haveSpace = true;
    ch.x = pen + (i > first ? ch.kerning : 0);
    pen = ch.x + ch.advance;
  }
  endLine(first, characters_.size());
}

void TextLayout::endLine(std::size_t first, std::size_t end) {
  Line line{first, end, 0, {}, 0, 0};
  for (std::size_t i = first; i < end; ++i) {
    const Character& ch = characters_[i];
    if (!isSpace(ch.codepoint) && !isLineFeed(ch.codepoint)) line.width = ch.x + ch.advance;
    LineMetrics m = ch.face->lineMetrics(ch.size);
    line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
    line.metrics.descent = std::min(line.metrics.descent, m.descent);
    line.metrics.lineGap = std::max(line.metrics.lineGap, m.lineGap);
  }
  if (first == end) line.metrics = baseMetrics_;
  lines_.push_back(line);
}

void TextLayout::place(const TextSettings& settings, const Rect& bounds) {
  float height = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    height += lines_[i].metrics.height() * (i + 1 < lines_.size() ? settings.lineSpacing : 1.0f);
    size_.x = std::max(size_.x, lines_[i].width);
  }
  size_.y = height;

  int vertical = static_cast<int>(settings.alignment) / 3, horizontal = static_cast<int>(settings.alignment) % 3;
  float top = vertical == 0 ? bounds.yMax() : vertical == 1 ? bounds.y + (bounds.height + height) * 0.5f
                                                              : bounds.y + height;
  for (Line& line : lines_) {
    float slack = bounds.width - line.width;
    line.left = std::round(bounds.x + (horizontal == 0 ? 0 : horizontal == 1 ? slack * 0.5f : slack));
    line.baseline = std::round(top - line.metrics.ascent);
    top -= line.metrics.height() * settings.lineSpacing;
  }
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
      float scale = ch.size / static_cast<float>(pixelSize);
      float left = std::round(line.left + ch.x) + glyph.left * scale;
      float top = line.baseline + glyph.top * scale;
      float bottom = top - glyph.height * scale, right = left + glyph.width * scale;
      auto corner = [&](float x, float y, Vec2 uv) {
        return list.addVertex(transform.transformPoint({x, y}) + snap, uv, ch.color);
      };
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
  scratch.build(text, measuring, {0, 0, measuring.wrap ? wrapWidth : 0, 0});
  return scratch.size();
}

}  // namespace engine
