/*
 * Builds shapes as closures over a distance formula, paired with a rectangle that encloses the
 * inside. Combining functions take their inputs by value, move the closures into a new one and
 * derive its rectangle, so a composite owns all its parts and evaluates them for each point asked.
 * An operation that can enlarge a shape must enlarge the rectangle too, or painters would cut it
 * off.
 */
#include "tools/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace art {
namespace {

Rect around(Vec2 centre, Vec2 half) { return {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2}; }

Rect unionRect(Rect a, Rect b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Needs at least one point; with none the infinities remain in the result.
Rect boundsOf(const std::vector<Vec2>& points) {
  float inf = std::numeric_limits<float>::infinity();
  float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
  for (Vec2 p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float lengthSquared = ba.dot(ba);
  // The clamp makes points beyond an end measure to that end, which rounds the ends of a capsule.
  // A segment of no length counts as a point, so such a capsule is a circle.
  float h = lengthSquared > 0 ? std::clamp(pa.dot(ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return (pa - ba * h).length();
}

}  // namespace

Shape circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return (p - centre).length() - radius; }, around(centre, {radius, radius})};
}

Shape ellipse(Vec2 centre, Vec2 radii) {
  return {[=](Vec2 p) {
            Vec2 q = p - centre;
            float k0 = Vec2{q.x / radii.x, q.y / radii.y}.length();
            float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.length();
            // At the very centre the gradient estimate vanishes; the point is deep inside anyway.
            return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
          },
          around(centre, radii)};
}

Shape roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  // Capped so that the corners cannot be larger than the box; a huge radius gives a pill or a
  // circle.
  float r = std::min({cornerRadius, halfSize.x, halfSize.y});
  return {[=](Vec2 p) {
            Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + r, std::fabs(p.y - centre.y) - halfSize.y + r};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term counts outside the inner box, the second inside it. For a half size
            // of 10 and r = 4, a point 12 to the right of the centre has q = (6, -6), and 6 + 0 -
            // 4 = 2.
            return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          around(centre, halfSize)};
}

Shape capsule(Vec2 from, Vec2 to, float radius) {
  return {[=](Vec2 p) { return segmentDistance(p, from, to) - radius; },
          boundsOf({from, to}).grown(radius)};
}

Shape polygon(std::vector<Vec2> corners) {
  // Must come before the lambda, which moves the corners away.
  Rect bounds = boundsOf(corners);
  return {[corners = std::move(corners)](Vec2 p) {
            float best = std::numeric_limits<float>::infinity();
            bool inside = false;
            // j trails i and starts at the last corner, so the closing edge is included.
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
              Vec2 a = corners[i], b = corners[j];
              best = std::min(best, segmentDistance(p, a, b));
              // Counts the edges crossed by a ray to the right; an odd number means inside.
              // Comparing with > on both ends counts a corner at the ray's height consistently and
              // skips level edges, which would divide by zero.
              if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            }
            return inside ? -best : best;
          },
          bounds};
}

Shape roundedTriangle(Vec2 a, Vec2 b, Vec2 c, float radius) {
  // Every triangle has an inscribed circle; shrinking towards its centre keeps the sides parallel.
  float ab = (b - a).length(), bc = (c - b).length(), ca = (a - c).length();
  float perimeter = ab + bc + ca;
  // Each corner is weighted by the length of the side opposite it. The triangle must have an area,
  // since later steps divide by the inradius.
  Vec2 incentre = (a * bc + b * ca + c * ab) / perimeter;
  float area = std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5f;
  float inradius = 2 * area / perimeter;
  float keep = std::max(inradius - radius, 0.0f) / inradius;
  auto inset = [&](Vec2 p) { return incentre + (p - incentre) * keep; };
  // Growing restores what the inset took from each side. Sides of 15, 20 and 25 have an inradius
  // of 5; a radius of 3 keeps 0.4 and grows by 3. A radius of 5 or more leaves the inscribed
  // circle.
  return grown(polygon({inset(a), inset(b), inset(c)}), inradius * (1 - keep));
}

std::vector<Vec2> regularPoints(Vec2 centre, float radius, int count, float degrees) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    float a = (degrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * engine::kDegToRad;
    // Sine for x and minus cosine for y put 0 degrees at the top and, with y down, run clockwise.
    points.push_back(centre + Vec2{std::sin(a), -std::cos(a)} * radius);
  }
  return points;
}

Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees) {
  std::vector<Vec2> outer = regularPoints(centre, outerRadius, points, degrees);
  // Inner corners sit half a step on, 45 degrees for four points, and are then interleaved with
  // the outer ones.
  std::vector<Vec2> inner = regularPoints(centre, innerRadius, points, degrees + 180.0f / static_cast<float>(points));
  std::vector<Vec2> corners;
  for (int i = 0; i < points; ++i) {
    corners.push_back(outer[static_cast<size_t>(i)]);
    corners.push_back(inner[static_cast<size_t>(i)]);
  }
  return polygon(std::move(corners));
}

Shape ring(Vec2 centre, float radius, float thickness) { return outline(circle(centre, radius), thickness); }

Shape arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees) {
  float start = startDegrees * engine::kDegToRad, sweep = sweepDegrees * engine::kDegToRad;
  Vec2 first = centre + Vec2{std::cos(start), std::sin(start)} * radius;
  Vec2 last = centre + Vec2{std::cos(start + sweep), std::sin(start + sweep)} * radius;
  float half = thickness * 0.5f;
  return {[=](Vec2 p) {
            Vec2 q = p - centre;
            float along = std::atan2(q.y, q.x) - start;
            // Wraps the angle into one full turn from the start. For a start of 215 degrees,
            // straight up is -90, so -305 becomes 55 and lies within a sweep of 110.
            along -= std::floor(along / (2 * engine::kPi)) * 2 * engine::kPi;
            if (along <= sweep) return std::fabs(q.length() - radius) - half;
            // Beyond the sweep the nearer end point counts, which makes the round caps.
            return std::min((p - first).length(), (p - last).length()) - half;
          },
          around(centre, {radius + half, radius + half})};
}

Shape heart(Vec2 tip, float size) {
  // The classic unit heart spans y from 0 at the tip to about 1.1 at the lobes, y up.
  float unit = size / 1.1f;
  return {[=](Vec2 p) {
            // Folds the left half onto the right and flips y, in units of the heart.
            Vec2 q{std::fabs(p.x - tip.x) / unit, (tip.y - p.y) / unit};
            // Above the diagonal x + y = 1 the nearest edge is the round lobe, a circle about
            // (0.25, 0.75).
            if (q.y + q.x > 1.0f) return ((q - Vec2{0.25f, 0.75f}).length() - std::sqrt(2.0f) / 4.0f) * unit;
            Vec2 top = q - Vec2{0.0f, 1.0f};
            // Below it the nearest edge is either the notch at (0, 1) or the straight side along x
            // = y; points with x above y are outside.
            Vec2 diagonal = q - Vec2{1, 1} * (0.5f * std::max(q.x + q.y, 0.0f));
            float d = std::sqrt(std::min(top.dot(top), diagonal.dot(diagonal)));
            return (q.x > q.y ? d : -d) * unit;
          },
          {tip.x - 0.62f * unit, tip.y - 1.12f * unit, 1.24f * unit, 1.12f * unit}};
}

Shape unite(Shape a, Shape b) {
  Rect bounds = unionRect(a.bounds, b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, bounds};
}

Shape unite(std::vector<Shape> shapes) {
  // The list must not be empty.
  Shape all = std::move(shapes.front());
  for (size_t i = 1; i < shapes.size(); ++i) all = unite(std::move(all), std::move(shapes[i]));
  return all;
}

Shape smoothUnite(Shape a, Shape b, float blend) {
  // Where both distances are equal the blend pushes the edge out by a quarter of `blend`, so the
  // rectangle grows by as much. With a blend of 20, distances of 4 and 4 give -1. `blend` must be
  // above zero.
  Rect bounds = unionRect(a.bounds, b.bounds).grown(blend * 0.25f);
  return {[a = std::move(a.distance), b = std::move(b.distance), blend](Vec2 p) {
            float da = a(p), db = b(p);
            float h = std::max(blend - std::fabs(da - db), 0.0f) / blend;
            return std::min(da, db) - h * h * blend * 0.25f;
          },
          bounds};
}

Shape subtract(Shape from, Shape cut) {
  // Cutting only removes, so the rectangle of `from` still encloses the result.
  Rect bounds = from.bounds;
  return {[a = std::move(from.distance), b = std::move(cut.distance)](Vec2 p) { return std::max(a(p), -b(p)); },
          bounds};
}

Shape intersect(Shape a, Shape b) {
  Rect bounds = a.bounds.intersect(b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, bounds};
}

Shape grown(Shape s, float amount) {
  // A shrunken shape keeps its old rectangle, which is larger than needed but still encloses it.
  Rect bounds = amount > 0 ? s.bounds.grown(amount) : s.bounds;
  return {[d = std::move(s.distance), amount](Vec2 p) { return d(p) - amount; }, bounds};
}

Shape outline(Shape s, float width) {
  Rect bounds = s.bounds.grown(width * 0.5f);
  // The line straddles the edge, half its width on each side.
  return {[d = std::move(s.distance), half = width * 0.5f](Vec2 p) { return std::fabs(d(p)) - half; }, bounds};
}

Shape translated(Shape s, Vec2 offset) {
  Rect b = s.bounds;
  // Moving the point back by the offset is the same as moving the shape forward.
  return {[d = std::move(s.distance), offset](Vec2 p) { return d(p - offset); },
          {b.x + offset.x, b.y + offset.y, b.width, b.height}};
}

Shape rotated(Shape s, Vec2 pivot, float degrees) {
  float radians = degrees * engine::kDegToRad;
  Rect b = s.bounds;
  std::vector<Vec2> corners;
  for (Vec2 c : {b.min(), b.max(), Vec2{b.x, b.yMax()}, Vec2{b.xMax(), b.y}})
    corners.push_back(pivot + rotate(c - pivot, radians));
  // The point is turned the opposite way for the same reason. The new rectangle encloses the four
  // turned corners, so a 10 by 10 box at 45 degrees needs about 14.1 each way.
  return {[d = std::move(s.distance), pivot, radians](Vec2 p) { return d(pivot + rotate(p - pivot, -radians)); },
          boundsOf(corners)};
}

}  // namespace art
