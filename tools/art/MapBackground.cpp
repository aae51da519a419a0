/*
 * Paints a 512-pixel fantasy map as a stack of fills, later ones over earlier ones, so the order
 * of calls in drawMapBackground puts roads over trees and the frame over everything. The land is a
 * distance shape whose value at a point, roughly the pixels from the shore, decides where waves,
 * meadows and trees may go. The road curves are computed once and used twice: trees keep clear of
 * them, then they are drawn. One seeded number stream runs through the sea and then the forests.
 */
#include "tools/art/MapBackground.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Noise.h"
#include "tools/art/Palette.h"

namespace art {
namespace {

// Positions further down are literal pixels of a picture this size, so changing it alone does not
// rescale the map.
constexpr float kSize = 512;
constexpr Rect kWhole{0, 0, kSize, kSize};
// The clearings the roads join, where the gallery's map scene puts its pins (pixels from the top left).
constexpr Vec2 kMapPlaces[] = {{140, 150}, {372, 122}, {260, 262}, {150, 372}, {386, 388}};

// Coastlines: soft blobs roughened by noise. Not an exact distance, but close enough near the
// shore for anti-aliasing and for the shallows drawn as grown copies.
Shape blobs(std::vector<Vec2> centres, std::vector<float> radii, float roughness, float seedShift) {
  return {[=](Vec2 p) {
            float d = 1e9f;
            for (size_t i = 0; i < centres.size(); ++i) {
              float di = (p - centres[i]).length() - radii[i];
              // Smooth minimum: where two blobs are about equally far away the distance drops by
              // up to 15, which bridges narrow gaps. With d = di = 10, h is 1 and the result is
              // -5, so the point becomes land. The first blob meets 1e9, gets h = 0 and passes
              // unchanged.
              float h = std::max(60 - std::fabs(d - di), 0.0f) / 60;
              d = std::min(d, di) - h * h * 15;
            }
            // The noise averages out around zero after the subtraction, so a roughness of 64 moves
            // the shore by at most 32 pixels either way.
            float wobble = fractalNoise((p + Vec2{seedShift, seedShift}) / 52.0f, 4) - 0.5f;
            return d + wobble * roughness;
          },
          kWhole};
}

Shape continent() {
  Shape mainland = blobs({{200, 200}, {336, 222}, {262, 350}, {128, 330}, {150, 120}}, {150, 128, 128, 84, 70}, 64, 0);
  // The bay is cut with its own seedShift, so its shore samples another part of the noise than the
  // mainland's does.
  return subtract(std::move(mainland), blobs({{500, 300}, {428, 306}}, {48, 30}, 30, 500));
}

Shape isles() { return blobs({{458, 452}, {470, 400}, {52, 58}}, {28, 16, 22}, 26, 300); }

Shape lake() { return blobs({{262, 180}, {286, 196}}, {22, 16}, 16, 700); }

// A smooth curve from a to b pulled towards `bend`, sampled into points.
std::vector<Vec2> curve(Vec2 a, Vec2 bend, Vec2 b) {
  // A quadratic Bézier in 64 steps, giving 65 points with both ends included. It leans towards
  // `bend` without reaching it: at t = 0.5 the weights are 0.25, 0.5 and 0.25.
  std::vector<Vec2> points;
  for (int i = 0; i <= 64; ++i) {
    float t = static_cast<float>(i) / 64;
    points.push_back(a * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + b * (t * t));
  }
  return points;
}

std::vector<std::vector<Vec2>> roads() {
  // place[2] is the hub: each road starts or ends there.
  const Vec2* place = kMapPlaces;
  return {curve(place[0], {220, 170}, place[2]), curve(place[2], {330, 220}, place[1]),
          curve(place[2], {180, 290}, place[3]), curve(place[2], {340, 300}, place[4])};
}

// Measures to the sampled points, not the segments between them. They lie only a few pixels apart,
// which is close enough for the 16-pixel clearance in drawForest.
float distanceToRoads(Vec2 p, const std::vector<std::vector<Vec2>>& paths) {
  float best = 1e9f;
  for (const auto& path : paths)
    for (Vec2 q : path) best = std::min(best, (p - q).length());
  return best;
}

void drawSea(Canvas& c, Random& random, const Shape& land) {
  // 362 is about half the diagonal of the picture (256 times the root of 2), so the gradient ends
  // in the corners.
  c.fill(roundedBox({256, 256}, {256, 256}, 0), radial({256, 256}, 362, hex(0x3A86C8), hex(0x1D4C8A)));
  for (int i = 0; i < 70; ++i) {
    Vec2 p{random.range(16, 496), random.range(16, 496)};
    // Skips waves on land or within 22 pixels of it. Both numbers are already drawn by then, so a
    // skipped wave does not shift the stream for those that follow.
    if (land(p) < 22) continue;
    c.fill(arc(p, 7, 2.2f, 215, 110), palette::white.withAlpha(0.28f));
  }
}

void drawCoast(Canvas& c, const Shape& land) {
  // From widest to narrowest: each band leaves only its rim visible around the next, giving two
  // shallows, a beach and then grass.
  c.fill(grown(land, 18), hex(0x5AA9DD, 0.55f));
  c.fill(grown(land, 8), hex(0x7CCAEB, 0.7f));
  c.fill(grown(land, 3), hex(0xF3DC9B));
  c.fill(land, linear({0, 40}, hex(0x8FD67F), {0, 480}, hex(0x5BB26A)));
}

void drawMeadows(Canvas& c, const Shape& land) {
  // The larger of two distances is an intersection: at least 10 pixels inland and noise above
  // 0.56. The factor 90 turns the noise into something like pixels, so a noise of 0.57 gives -0.9.
  Shape meadow{[&land](Vec2 p) { return std::max(land(p) + 10, (0.56f - fractalNoise(p / 40.0f, 3)) * 90); },
               kWhole};
  c.fill(meadow, hex(0xA9E391, 0.7f));
}

void drawLake(Canvas& c) {
  Shape water = lake();
  c.fill(grown(water, 3), hex(0xF3DC9B));
  c.fill(water, radial({266, 184}, 40, hex(0x63B8E6), hex(0x3A86C8)));
  c.fill(arc({270, 186}, 6, 2, 215, 110), palette::white.withAlpha(0.4f));
}

// From the lake down to the bay, widening on its way.
void drawRiver(Canvas& c) {
  std::vector<Vec2> bed = curve({296, 200}, {330, 250}, {372, 258});
  std::vector<Vec2> lower = curve({372, 258}, {396, 262}, {410, 296});
  // Skips the first point of the lower curve, which repeats the last one of the upper.
  bed.insert(bed.end(), lower.begin() + 1, lower.end());
  // All banks go down before any water; in a single loop each new bank would cover the end of the
  // water before it. The radius runs from about 3 to 7 over the 129 points.
  for (size_t i = 1; i < bed.size(); ++i) {
    float width = 3 + 4 * static_cast<float>(i) / static_cast<float>(bed.size());
    c.fill(capsule(bed[i - 1], bed[i], width + 2), hex(0xF3DC9B));
  }
  for (size_t i = 1; i < bed.size(); ++i) {
    float width = 3 + 4 * static_cast<float>(i) / static_cast<float>(bed.size());
    c.fill(capsule(bed[i - 1], bed[i], width), hex(0x4C9CD6));
  }
}

// `foot` is the middle of the base and `size` half its width.
void drawMountain(Canvas& c, Vec2 foot, float size) {
  Vec2 peak = foot + Vec2{0, -size * 1.1f};
  Vec2 left = foot + Vec2{-size, 0}, right = foot + Vec2{size, 0};
  c.fill(ellipse(foot + Vec2{4, 2}, {size * 1.05f, size * 0.22f}), hex(0x2E6B45, 0.35f));
  c.fill(roundedTriangle(peak, right, left, 3), hex(0x8C8FC4));
  c.fill(roundedTriangle(peak, right, foot + Vec2{size * 0.1f, 0}, 3), hex(0x6D6FA8));  // the shaded side
  Vec2 snowLeft = peak + (left - peak) * 0.36f, snowRight = peak + (right - peak) * 0.36f;
  // The two melt points hang at different depths below the peak, 15 and 10.2 pixels for a size of
  // 30, so the snow ends in a jagged line.
  Vec2 meltRight = peak + Vec2{size * 0.12f, size * 0.5f}, meltLeft = peak + Vec2{-size * 0.1f, size * 0.34f};
  c.fill(grown(polygon({peak, snowRight, meltRight, meltLeft, snowLeft}), 1.5f), hex(0xF5F7FF));
}

void drawForest(Canvas& c, Random& random, const Shape& land, Vec2 centre, float radius, int trees,
                const std::vector<std::vector<Vec2>>& paths) {
  std::vector<Vec2> spots;
  for (int i = 0; i < trees; ++i) {
    // The square root spreads trees evenly over the disc; without it they would crowd the centre.
    // A draw of 0.25 lands at half the radius.
    float angle = random.range(0, 2 * engine::kPi), distance = radius * std::sqrt(random.range(0, 1));
    Vec2 p = centre + Vec2{std::cos(angle), std::sin(angle)} * distance;
    // Rejected spots are not drawn again, so `trees` is an upper limit. Trees stand at least 12
    // pixels inland.
    if (land(p) > -12 || distanceToRoads(p, paths) < 16) continue;
    spots.push_back(p);
  }
  // Back to front, so lower trees overlap the ones behind them.
  std::sort(spots.begin(), spots.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  for (Vec2 p : spots) {
    float r = random.range(7, 10.5f);
    c.fill(ellipse(p + Vec2{2, r * 0.9f}, {r * 0.9f, r * 0.35f}), hex(0x2E6B45, 0.35f));
    c.fill(capsule(p, p + Vec2{0, r * 0.9f}, 1.6f), hex(0x7A5634));
    c.fill(circle(p, r), hex(0x3E9A5C));
    c.fill(circle(p + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.5f), hex(0x5DBB72));
  }
}

void drawRoads(Canvas& c, const std::vector<std::vector<Vec2>>& paths) {
  for (const auto& path : paths) {
    float travelled = 0;
    for (size_t i = 1; i < path.size(); ++i) {
      Vec2 a = path[i - 1], b = path[i];
      travelled += (b - a).length();
      c.fill(capsule(a, b, 6), hex(0xD9B86A, 0.22f));
      // Dashes: on for six of every twelve pixels along the road.
      if (std::fmod(travelled, 12.0f) < 6) c.fill(capsule(a, b, 2.4f), hex(0xFFF3D6));
    }
  }
}

void drawPlaces(Canvas& c) {
  for (Vec2 place : kMapPlaces) {
    c.fill(circle(place + Vec2{0, 2}, 16), hex(0x2E6B45, 0.3f));
    c.fill(circle(place, 16), hex(0xF3DC9B));
    c.fill(ring(place, 16, 3), hex(0xD9B86A));
  }
}

void drawCompass(Canvas& c, Vec2 centre) {
  Color cream = hex(0xFFF3D6, 0.85f);
  c.fill(ring(centre, 30, 2.5f), cream);
  c.fill(star(centre, 4, 22, 5, 45), cream.withAlpha(0.5f));
  c.fill(star(centre, 4, 36, 6, 0), cream);
  c.fill(polygon({centre + Vec2{0, -36}, centre + Vec2{6, -6}, centre + Vec2{-6, -6}}), palette::coral);
}

void drawFrame(Canvas& c) {
  Shape inside = roundedBox({256, 256}, {256, 256}, 0);
  // Clear up to 62% of 362, about 224 pixels from the centre, then darkening to 0.45 in the
  // corners. The middle of an edge, at 256 pixels, gets only about 0.1.
  c.fill(inside, radial({256, 256}, 362, {{0.62f, palette::ink.withAlpha(0)}, {1, palette::ink.withAlpha(0.45f)}}));
  c.fill(outline(roundedBox({256, 256}, {244, 244}, 18), 2.5f), hex(0xFFF3D6, 0.35f));
}

}  // namespace

void drawMapBackground(Canvas& c) {
  // The fixed seed makes each run draw the same map. Changing how many numbers the sea or one
  // forest takes moves the trees of the forests after it.
  Random random(20240613);
  Shape land = unite(continent(), isles());
  auto paths = roads();
  drawSea(c, random, land);
  drawCoast(c, land);
  drawMeadows(c, land);
  // The river starts inside the lake, so the lake is drawn second and hides its square-on start.
  drawRiver(c);
  drawLake(c);
  drawForest(c, random, land, {108, 250}, 48, 34, paths);
  drawForest(c, random, land, {226, 432}, 44, 30, paths);
  drawForest(c, random, land, {330, 320}, 30, 16, paths);
  // Within each range the feet are listed by growing y, so nearer mountains overlap those behind.
  for (auto [foot, size] : {std::pair{Vec2{250, 100}, 22.0f}, std::pair{Vec2{285, 112}, 30.0f},
                            std::pair{Vec2{420, 200}, 34.0f}, std::pair{Vec2{455, 236}, 26.0f},
                            std::pair{Vec2{392, 238}, 24.0f}})
    drawMountain(c, foot, size);
  drawRoads(c, paths);
  drawPlaces(c);
  drawCompass(c, {66, 448});
  drawFrame(c);
}

}  // namespace art
