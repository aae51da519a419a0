/*
 * Builds functions that give the colour at a point of the picture. The gradients reduce the point
 * to one number, 0 at the start and 1 at the end, and look it up in stops they own.
 */
#include "tools/art/Paint.h"

#include <utility>

namespace art {
namespace {

// The colour of a gradient at `t`, clamped to its first and last stops.
Color colorAt(const std::vector<ColorStop>& stops, float t) {
  // Needs at least one stop, as front() of an empty vector is undefined.
  if (t <= stops.front().at) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    const ColorStop& a = stops[i - 1];
    const ColorStop& b = stops[i];
    if (t <= b.at) return engine::lerp(a.color, b.color, b.at > a.at ? (t - a.at) / (b.at - a.at) : 1.0f);
  }
  return stops.back().color;
}

}  // namespace

Paint solid(Color color) {
  return [color](Vec2) { return color; };
}

Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
  Vec2 axis = to - from;
  float lengthSquared = axis.dot(axis);
  // Projects the point onto the axis; `from` and `to` must differ, or this divides by zero.
  return [=, stops = std::move(stops)](Vec2 p) { return colorAt(stops, (p - from).dot(axis) / lengthSquared); };
}

Paint linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  return linear(from, to, {{0, fromColor}, {1, toColor}});
}

Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
  return [=, stops = std::move(stops)](Vec2 p) { return colorAt(stops, (p - centre).length() / radius); };
}

Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
  return radial(centre, radius, {{0, inner}, {1, outer}});
}

}  // namespace art
