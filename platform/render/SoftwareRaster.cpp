#include "platform/render/detail/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Pairs of 8-bit channels are worked on two at a time in the lanes 0x00FF00FF picks out.
constexpr std::uint32_t kLanes = 0x00FF00FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Source over destination, both premultiplied, with exact rounding of the division by 255.
inline std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
  std::uint32_t keep = 255 - (source >> 24);
  std::uint32_t rb = (destination & kLanes) * keep + 0x00800080u;
  std::uint32_t ag = ((destination >> 8) & kLanes) * keep + 0x00800080u;
  rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
  ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
  return source + rb + ag;
}

inline std::uint32_t times255(std::uint32_t a, std::uint32_t b) {
  std::uint32_t x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

// A texel tinted by a premultiplied colour, channel by channel.
inline std::uint32_t modulate(std::uint32_t texel, std::uint32_t tint) {
  if (tint == kWhite) return texel;
  return times255(texel & 255, tint & 255) | times255((texel >> 8) & 255, (tint >> 8) & 255) << 8 |
         times255((texel >> 16) & 255, (tint >> 16) & 255) << 16 | times255(texel >> 24, tint >> 24) << 24;
}

// `b` weighted by w / 256 against `a`.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  std::uint32_t rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w) >> 8) & kLanes;
  std::uint32_t ag = (((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w) & ~kLanes;
  return rb | ag;
}

inline void blend(std::uint32_t& destination, std::uint32_t source) {
  std::uint32_t alpha = source >> 24;
  if (alpha == 255) destination = source;
  else if (alpha != 0) destination = over(source, destination);
}

// Eight pixels as bytes, and widened to one 16-bit lane a channel: GCC's vector extensions, which
// the compiler turns into SSE2 or AVX2 (or WebAssembly SIMD) instructions.
using EightPixels = std::uint8_t __attribute__((vector_size(32)));
using EightWide = std::uint16_t __attribute__((vector_size(64)));

// Vectors go by reference: passed by value, their calling convention would depend on the target.
// x / 255 rounded, for x = a·b + 128 with a, b bytes, exactly as times255 does it.
inline void divide255(EightWide& x) { x = (x + (x >> 8)) >> 8; }

// A row of `from` over a row of `to`, tinted: eight pixels at a time with the arithmetic (so the
// bytes) of the one-pixel path that finishes the row. Built for AVX2 as well where the compiler
// can pick it at run time.
#if defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void blendRow(std::uint32_t* to, const std::uint32_t* from, std::size_t count, std::uint32_t tint) {
  std::size_t x = 0;
  EightWide tints{};
  for (int i = 0; i < 32; ++i) tints[i] = static_cast<std::uint16_t>((tint >> (8 * (i % 4))) & 255);
  for (; x + 8 <= count; x += 8) {
    std::uint64_t words[4];
    std::memcpy(words, from + x, sizeof words);
    if ((words[0] | words[1] | words[2] | words[3]) == 0) continue;  // all clear: nothing to add
    EightPixels bytes;
    std::memcpy(&bytes, from + x, sizeof bytes);
    EightWide source = __builtin_convertvector(bytes, EightWide);
    if (tint != kWhite) {
      source = source * tints + 128;
      divide255(source);
    }
    // Each channel lane takes its pixel's alpha.
    EightWide alpha = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15,
                                              19, 19, 19, 19, 23, 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
    std::memcpy(&bytes, to + x, sizeof bytes);
    EightWide kept = __builtin_convertvector(bytes, EightWide) * (255 - alpha) + 128;
    divide255(kept);
    bytes = __builtin_convertvector(source + kept, EightPixels);
    std::memcpy(to + x, &bytes, sizeof bytes);
  }
  for (; x < count; ++x) blend(to[x], modulate(from[x], tint));
}

// 16.16 fixed point; values within a thousandth of a whole number snap to it, so that pictures
// meant to land one to one on pixels do despite float rounding.
std::int32_t fixed(float value) {
  float whole = std::round(value);
  if (std::fabs(value - whole) < 1e-3f) value = whole;
  return static_cast<std::int32_t>(std::lround(value * 65536.0f));
}

// Plain 16.16 for positions stepped pixel by pixel; those just below zero clamp anyway, and those
// beyond what 16.16 holds (or NaN) clamp to its ends.
inline std::int32_t toFixed(float value) {
  constexpr float kEnd = 32767.0f;
  value = value < kEnd ? value : kEnd;
  return static_cast<std::int32_t>((value > -kEnd ? value : -kEnd) * 65536.0f);
}

// The texels a sampler may read for `source`: whole texels, at least one, inside the picture.
PixelBox clampBox(const PremultipliedPicture& texture, const TexelRect& source) {
  int x0 = std::clamp(static_cast<int>(std::floor(withinRaster(source.x0) + 1e-3f)), 0, texture.width - 1);
  int y0 = std::clamp(static_cast<int>(std::floor(withinRaster(source.y0) + 1e-3f)), 0, texture.height - 1);
  int x1 = std::clamp(static_cast<int>(std::ceil(withinRaster(source.x1) - 1e-3f)), x0 + 1, texture.width);
  int y1 = std::clamp(static_cast<int>(std::ceil(withinRaster(source.y1) - 1e-3f)), y0 + 1, texture.height);
  return {x0, y0, x1, y1};
}

// Bilinear reads at 16.16 sample positions (texel centres at whole numbers), clamped to a box.
class Sampler {
 public:
  Sampler(const PremultipliedPicture& texture, const PixelBox& clamp) : texture_(texture), clamp_(clamp) {}
  std::uint32_t operator()(std::int32_t u, std::int32_t v) const {
    int x = u >> 16, y = v >> 16;
    std::uint32_t fx = (static_cast<std::uint32_t>(u) >> 8) & 255, fy = (static_cast<std::uint32_t>(v) >> 8) & 255;
    int xa = std::clamp(x, clamp_.x0, clamp_.x1 - 1), xb = std::clamp(x + 1, clamp_.x0, clamp_.x1 - 1);
    int ya = std::clamp(y, clamp_.y0, clamp_.y1 - 1), yb = std::clamp(y + 1, clamp_.y0, clamp_.y1 - 1);
    const std::uint32_t* top = texture_.pixels.data() + static_cast<std::size_t>(ya) * texture_.width;
    const std::uint32_t* bottom = texture_.pixels.data() + static_cast<std::size_t>(yb) * texture_.width;
    return mix(mix(top[xa], top[xb], fx), mix(bottom[xa], bottom[xb], fx), fy);
  }

 private:
  const PremultipliedPicture& texture_;
  PixelBox clamp_;
};

// First pixel whose centre lies at or past `edge`.
int firstCentreFrom(float edge) { return static_cast<int>(std::ceil(withinRaster(edge) - 0.5f)); }

}  // namespace

float withinRaster(float coordinate) {
  constexpr float kFar = 1 << 24;
  coordinate = coordinate < kFar ? coordinate : kFar;
  return coordinate > -kFar ? coordinate : -kFar;
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

SoftwareRaster::SoftwareRaster(PremultipliedPicture& target)
    : SoftwareRaster(target, 0, 0) {}

SoftwareRaster::SoftwareRaster(PremultipliedPicture& target, int left, int top)
    : target_(target), left_(left), top_(top), clip_{left, top, left + target.width, top + target.height} {}

void SoftwareRaster::setClip(const PixelBox& clip) {
  clip_ = clip.intersect({left_, top_, left_ + target_.width, top_ + target_.height});
}

std::uint32_t* SoftwareRaster::at(int x, int y) {
  return target_.pixels.data() + static_cast<std::size_t>(y - top_) * target_.width + (x - left_);
}

void SoftwareRaster::clear(std::uint32_t color) { std::fill(target_.pixels.begin(), target_.pixels.end(), color); }

PixelBox SoftwareRaster::coveredPixels(float x0, float y0, float x1, float y1, const PixelBox& within) {
  return PixelBox{firstCentreFrom(x0), firstCentreFrom(y0), firstCentreFrom(x1), firstCentreFrom(y1)}.intersect(within);
}

PixelBox SoftwareRaster::coveredPixels(float x0, float y0, float x1, float y1) const {
  return coveredPixels(x0, y0, x1, y1, clip_);
}

void SoftwareRaster::copyRows(const PixelBox& box, const PremultipliedPicture& picture, int fromX, int fromY,
                              std::uint32_t tint) {
  auto width = static_cast<std::size_t>(box.x1 - box.x0);
  for (int y = box.y0; y < box.y1; ++y) {
    const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(fromY + y - box.y0) * picture.width + fromX;
    std::uint32_t* to = at(box.x0, y);
    if (picture.opaque && tint == kWhite) std::memcpy(to, from, width * 4);
    else blendRow(to, from, width, tint);
  }
}

void SoftwareRaster::blit(const PremultipliedPicture& picture, int x, int y, std::uint32_t tint) {
  PixelBox box = PixelBox{x, y, x + picture.width, y + picture.height}.intersect(clip_);
  if (box.empty() || (tint >> 24) == 0) return;
  copyRows(box, picture, box.x0 - x, box.y0 - y, tint);
}

void SoftwareRaster::fillRect(float x0, float y0, float x1, float y1, std::uint32_t color) {
  PixelBox box = coveredPixels(x0, y0, x1, y1);
  if (box.empty() || (color >> 24) == 0) return;
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint32_t *row = at(box.x0, y), *end = row + (box.x1 - box.x0);
    if ((color >> 24) == 255) std::fill(row, end, color);
    else
      for (; row != end; ++row) *row = over(color, *row);
  }
}

void SoftwareRaster::copyRect(float x0, float y0, float x1, float y1, const PremultipliedPicture& texture,
                              const TexelRect& source, std::uint32_t tint) {
  PixelBox box = coveredPixels(x0, y0, x1, y1);
  if (box.empty() || (tint >> 24) == 0 || texture.pixels.empty()) return;
  float stepX = (source.x1 - source.x0) / (x1 - x0), stepY = (source.y1 - source.y0) / (y1 - y0);
  // Sample positions of the first pixel's centre; texel centres are whole numbers.
  std::int32_t u0 = fixed(source.x0 + (box.x0 + 0.5f - x0) * stepX - 0.5f);
  std::int32_t v0 = fixed(source.y0 + (box.y0 + 0.5f - y0) * stepY - 0.5f);
  std::int32_t du = fixed(stepX), dv = fixed(stepY);
  PixelBox clamp = clampBox(texture, source);
  int width = box.x1 - box.x0;

  bool oneToOne = du == 65536 && dv == 65536 && (u0 & 0xFFFF) == 0 && (v0 & 0xFFFF) == 0 &&
                  (u0 >> 16) >= clamp.x0 && (u0 >> 16) + width <= clamp.x1 && (v0 >> 16) >= clamp.y0 &&
                  (v0 >> 16) + (box.y1 - box.y0) <= clamp.y1;
  if (oneToOne) return copyRows(box, texture, u0 >> 16, v0 >> 16, tint);
  Sampler sample(texture, clamp);
  std::int32_t v = v0;
  for (int y = box.y0; y < box.y1; ++y, v += dv) {
    std::uint32_t* to = at(box.x0, y);
    std::int32_t u = u0;
    for (int x = 0; x < width; ++x, u += du) blend(to[x], modulate(sample(u, v), tint));
  }
}

void SoftwareRaster::fillTriangle(const RasterCorner (&corners)[3], const PremultipliedPicture* texture) {
  const RasterCorner* c[3] = {&corners[0], &corners[1], &corners[2]};
  auto cross = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  float area = cross(c[0]->position, c[1]->position, c[2]->position);
  if (!(std::fabs(area) > 0)) return;
  if (area < 0) std::swap(c[1], c[2]), area = -area;

  // Edge i runs from corner i + 1 to corner i + 2, opposite corner i: A x + B y + C >= 0 inside.
  // Written so that the same edge walked the other way gives exactly the negated numbers.
  struct Edge {
    float a, b, c;
  } edges[3];
  for (int i = 0; i < 3; ++i) {
    Vec2 p = c[(i + 1) % 3]->position, q = c[(i + 2) % 3]->position;
    edges[i] = {p.y - q.y, q.x - p.x, q.y * p.x - q.x * p.y};
  }
  // Attribute planes: value(x, y) = dx·x + dy·y + at0, from barycentric weights.
  struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float at(float x, float y) const { return dx * x + dy * y + at0; }
  };
  auto plane = [&](auto get) {
    Plane p;
    for (int i = 0; i < 3; ++i) {
      float value = get(*c[i]) / area;
      p.dx += edges[i].a * value;
      p.dy += edges[i].b * value;
      p.at0 += edges[i].c * value;
    }
    return p;
  };
  bool oneColor = corners[0].r == corners[1].r && corners[0].r == corners[2].r && corners[0].g == corners[1].g &&
                  corners[0].g == corners[2].g && corners[0].b == corners[1].b && corners[0].b == corners[2].b &&
                  corners[0].a == corners[1].a && corners[0].a == corners[2].a;
  Plane red = plane([](const RasterCorner& k) { return k.r; }), green = plane([](const RasterCorner& k) { return k.g; });
  Plane blue = plane([](const RasterCorner& k) { return k.b; }), alpha = plane([](const RasterCorner& k) { return k.a; });
  Plane u = plane([](const RasterCorner& k) { return k.texel.x - 0.5f; });
  Plane v = plane([](const RasterCorner& k) { return k.texel.y - 0.5f; });
  auto colorAt = [](float r, float g, float b, float a) {
    auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    std::uint32_t alphaByte = byte(a);
    return std::min(byte(r), alphaByte) | std::min(byte(g), alphaByte) << 8 | std::min(byte(b), alphaByte) << 16 |
           alphaByte << 24;
  };
  std::uint32_t flat = colorAt(corners[0].r, corners[0].g, corners[0].b, corners[0].a);
  if (oneColor && (flat >> 24) == 0) return;

  std::optional<Sampler> sample;
  if (texture && !texture->pixels.empty()) {
    float minU = std::min({corners[0].texel.x, corners[1].texel.x, corners[2].texel.x});
    float maxU = std::max({corners[0].texel.x, corners[1].texel.x, corners[2].texel.x});
    float minV = std::min({corners[0].texel.y, corners[1].texel.y, corners[2].texel.y});
    float maxV = std::max({corners[0].texel.y, corners[1].texel.y, corners[2].texel.y});
    sample.emplace(*texture, clampBox(*texture, {minU, minV, maxU, maxV}));
  }

  float top = std::min({c[0]->position.y, c[1]->position.y, c[2]->position.y});
  float bottom = std::max({c[0]->position.y, c[1]->position.y, c[2]->position.y});
  int yStart = std::max(firstCentreFrom(top), clip_.y0), yEnd = std::min(firstCentreFrom(bottom), clip_.y1);
  for (int y = yStart; y < yEnd; ++y) {
    float centreY = y + 0.5f;
    // Each edge bounds the row's span from one side; a pixel on an edge belongs to the triangle
    // that has the edge as its left (inclusive) side, never to both.
    float from = -1e30f, to = 1e30f;
    bool inside = true;
    for (const Edge& e : edges) {
      float k = e.b * centreY + e.c;
      if (e.a > 0) from = std::max(from, -k / e.a);
      else if (e.a < 0) to = std::min(to, -k / e.a);
      else inside = inside && (k > 0 || (k == 0 && e.b > 0));
    }
    if (!inside) continue;
    int xStart = std::max(clip_.x0, from < -1e29f ? clip_.x0 : firstCentreFrom(from));
    int xEnd = std::min(clip_.x1, to > 1e29f ? clip_.x1 : firstCentreFrom(to));
    if (xStart >= xEnd) continue;
    std::uint32_t *row = at(xStart, y), *end = row + (xEnd - xStart);
    float x = xStart + 0.5f;
    if (oneColor && !sample) {
      if ((flat >> 24) == 255) std::fill(row, end, flat);
      else
        for (; row != end; ++row) *row = over(flat, *row);
      continue;
    }
    float r = red.at(x, centreY), g = green.at(x, centreY), b = blue.at(x, centreY), a = alpha.at(x, centreY);
    float tu = u.at(x, centreY), tv = v.at(x, centreY);
    for (; row != end; ++row) {
      std::uint32_t color = oneColor ? flat : colorAt(r, g, b, a);
      std::uint32_t pixel = sample ? modulate((*sample)(toFixed(tu), toFixed(tv)), color) : color;
      blend(*row, pixel);
      r += red.dx, g += green.dx, b += blue.dx, a += alpha.dx, tu += u.dx, tv += v.dx;
    }
  }
}

}  // namespace engine
