/*
 * Builds an advertisement's picture out of plain geometry: a graded sky, a darker strip of ground
 * and discs scattered over the sky. setCreative keeps the seed and background colour and marks the
 * mesh dirty; populateMesh later derives the whole picture from those two values and the current
 * rectangle.
 */
#include "platform/ads/detail/AdArtwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"

namespace engine::ads {
namespace {

constexpr int kDiscs = 5;
constexpr int kDiscSegments = 24;

Color mix(Color a, Color b, float t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), 1}; }

void addDisc(ui::UIMesh& mesh, Vec2 centre, float radius, Color colour) {
  std::uint32_t middle = mesh.addVertex(centre, colour);
  // The rim is joined as a fan around the middle vertex, which relies on addVertex handing out
  // consecutive indices. The loop makes 23 wedges; the triangle after it joins rim vertex 23 back
  // to rim vertex 0.
  std::uint32_t first = 0;
  for (int i = 0; i < kDiscSegments; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / kDiscSegments;
    std::uint32_t v = mesh.addVertex(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, colour);
    if (i == 0) first = v;
    else mesh.addTriangle(middle, v - 1, v);
  }
  mesh.addTriangle(middle, first + kDiscSegments - 1, first);
}

}  // namespace

void AdArtwork::setCreative(const Creative& creative) {
  seed_ = creative.pictureSeed;
  background_ = creative.background;
  setMeshDirty();
}

void AdArtwork::populateMesh(ui::UIMesh& mesh) {
  const RectTransform* r = rectTransform();
  if (!r) return;
  Rect area = r->rect();
  // Starting again from the seed repeats the same draws on every rebuild, so adding or reordering
  // a draw changes the pictures of existing seeds.
  RandomGenerator random(seed_);
  const Color white = Color::white(), black = Color::black();

  // The sky lightens towards its top.
  float groundTop = area.y + area.height * random.range(0.2f, 0.35f);
  Color skyLow = mix(background_, white, 0.15f), skyHigh = mix(background_, white, 0.55f);
  std::uint32_t a = mesh.addVertex({area.x, groundTop}, skyLow);
  std::uint32_t b = mesh.addVertex({area.x, area.yMax()}, skyHigh);
  std::uint32_t c = mesh.addVertex({area.xMax(), area.yMax()}, skyHigh);
  std::uint32_t d = mesh.addVertex({area.xMax(), groundTop}, skyLow);
  mesh.addTriangle(a, b, c);
  mesh.addTriangle(c, d, a);
  mesh.addQuad({area.x, area.y, area.width, groundTop - area.y}, mix(background_, black, 0.45f));

  float shortSide = std::min(area.width, area.height);
  for (int i = 0; i < kDiscs; ++i) {
    float radius = shortSide * random.range(0.06f, 0.2f);
    // Braces evaluate left to right, so x is drawn before y.
    Vec2 centre{random.range(area.x + radius, area.xMax() - radius), random.range(groundTop, area.yMax() - radius)};
    Color tone = random.range(0, 2) == 0 ? white : black;
    addDisc(mesh, centre, radius, mix(background_, tone, random.range(0.3f, 0.8f)));
  }
}

}  // namespace engine::ads
