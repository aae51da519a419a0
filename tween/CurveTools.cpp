#include "tween/CurveTools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace DeziDUzadu::ExtensionMethods {

namespace {

// Keeps the farthest key of points[firstPoint..lastPoint] while it lies beyond the tolerance, then
// splits there: the first half recursively, the second half by looping.
void DouglasPeuckerReduction(const KeyframeList& points, int firstPoint, int lastPoint, double tolerance,
                             std::vector<int>& pointIndexsToKeep) {
  while (firstPoint < lastPoint) {
    double maxDistance = 0;
    int indexFarthest = 0;  // stays 0 when nothing lies off the line (a NaN distance never wins)
    // The first key lies on its own line, yet rounding can give it a tiny distance, which over a short
    // base may pass the tolerance: the split would then never move on. So the scan starts after it.
    for (int index = firstPoint + 1; index < lastPoint; ++index) {
      double distance = PerpendicularDistance(points[firstPoint], points[lastPoint], points[index]);
      if (distance > maxDistance) {
        maxDistance = distance;
        indexFarthest = index;
      }
    }
    if (indexFarthest == 0 || !(maxDistance > tolerance)) return;

    pointIndexsToKeep.push_back(indexFarthest);
    DouglasPeuckerReduction(points, firstPoint, indexFarthest, tolerance, pointIndexsToKeep);
    firstPoint = indexFarthest;
  }
}

}  // namespace

engine::AnimationCurve graph([[maybe_unused]] const engine::AnimationCurve& graph, EasingFunction easingFunction,
                             int steps, float from, float to, float length) {
  engine::AnimationCurve curve;
  for (int index = 0; index <= steps; ++index) {
    float t = static_cast<float>(index) / static_cast<float>(steps);
    curve.addKey(engine::Keyframe(t * length, easingFunction(from, to, t)));
    curve.smoothTangents(index, 0);
  }
  return curve;
}

engine::AnimationCurve& smoothAllTangents(engine::AnimationCurve& graph, float weigth) {
  for (int index = 0; index < static_cast<int>(graph.length()); ++index) graph.smoothTangents(index, weigth);
  return graph;
}

KeyframeList easedKeys(EasingFunction easingFunction, int steps, float from, float to, float tolerance, float length,
                       float offset) {
  if (steps < -1) throw std::invalid_argument("easedKeys: steps must be at least -1, not " + std::to_string(steps));
  KeyframeList keys;
  keys.reserve(static_cast<std::size_t>(steps + 1));
  for (int index = 0; index <= steps; ++index) {
    float t = static_cast<float>(index) / static_cast<float>(steps);
    keys.emplace_back(t * length + offset, easingFunction(from, to, t));
  }
  if (approximatelyEqual(tolerance, 0.0f)) return keys;
  return std::move(*DouglasPeuckerReduction(std::make_shared<KeyframeList>(std::move(keys)), tolerance));
}

void reduceKeyframes(engine::AnimationCurve& graph, double tolerance) {
  if (tolerance < 0 || approximatelyEqual(static_cast<float>(tolerance), 0.0f)) return;
  auto reduced = DouglasPeuckerReduction(std::make_shared<KeyframeList>(graph.keys()), tolerance);
  graph.setKeys(std::move(*reduced));
}

std::shared_ptr<KeyframeList> DouglasPeuckerReduction(std::shared_ptr<KeyframeList> Points, double Tolerance) {
  if (!Points || Points->size() < 3) return Points;
  const KeyframeList& points = *Points;

  int firstPoint = 0;
  int lastPoint = static_cast<int>(points.size()) - 1;
  std::vector<int> pointIndexsToKeep{firstPoint, lastPoint};
  // Trailing copies of the first key stay out of the search (the last index is kept regardless);
  // stopping at the front keeps an all-equal list from reading before it.
  while (lastPoint > 0 && points[firstPoint] == points[lastPoint]) --lastPoint;

  DouglasPeuckerReduction(points, firstPoint, lastPoint, Tolerance, pointIndexsToKeep);

  std::sort(pointIndexsToKeep.begin(), pointIndexsToKeep.end());
  auto reduced = std::make_shared<KeyframeList>();
  reduced->reserve(pointIndexsToKeep.size());
  for (int index : pointIndexsToKeep) reduced->push_back(points[index]);
  return reduced;
}

float PerpendicularDistance(const engine::Keyframe& Point1, const engine::Keyframe& Point2,
                            const engine::Keyframe& Point) {
  float x1 = Point1.time, y1 = Point1.value;
  float x2 = Point2.time, y2 = Point2.value;
  float x3 = Point.time, y3 = Point.value;
  float area = std::fabs(0.5f * (x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - x3 * y2 - x1 * y3));
  float base = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  return area / base * 2.0f;
}

}  // namespace DeziDUzadu::ExtensionMethods
