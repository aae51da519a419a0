/*
 * Works out how to keep a panel inside its canvas, using axis-aligned rectangles in world
 * coordinates. canvasArea supplies the allowed area; flipInto and clampInto measure the panel with
 * fullSizeArea and then change its pivot or its position. The horizontal and vertical axes are
 * decided independently. Callers flip first and clamp second, since clamping deals with what a
 * flip could not solve.
 */
#include "ui/foundation/KeepOnCanvas.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace DeziDUzadu {
namespace {

// How far a span [low, high] reaches outside [areaLow, areaHigh], both ways together.
float overflow(float low, float high, float areaLow, float areaHigh) {
  // For example, [-10, 50] in [0, 40] reaches out by 10 on both sides, giving 20; a span inside
  // gives 0.
  return std::max(0.0f, areaLow - low) + std::max(0.0f, high - areaHigh);
}

float overflowX(const engine::Rect& r, const engine::Rect& area) { return overflow(r.x, r.xMax(), area.x, area.xMax()); }
float overflowY(const engine::Rect& r, const engine::Rect& area) { return overflow(r.y, r.yMax(), area.y, area.yMax()); }

// The shift that brings [low, high] inside [areaLow, areaHigh]; `keepLow` says which edge stays
// inside when the span is the longer.
float shiftSpan(float low, float high, float areaLow, float areaHigh, bool keepLow) {
  // With [5, 125] in [0, 100], keepLow shifts by -5 to [0, 120], and otherwise the shift is -25,
  // giving [-20, 100].
  if (high - low > areaHigh - areaLow) return keepLow ? areaLow - low : areaHigh - high;
  if (low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

// Makes no assumption about corner order, so a rotated panel gets the upright box around it.
engine::Rect boundsOf(const std::array<engine::Vec3, 4>& corners) {
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const engine::Vec3& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

std::optional<engine::Rect> canvasArea(const engine::SceneObject& element) {
  // The walk goes on to the root and overwrites earlier finds, so a canvas nested in another does
  // not limit the panel.
  const engine::RectTransform* outermost = nullptr;
  for (const engine::SceneObject* o = &element; o; o = o->parent())
    if (o->getComponent<engine::ui::Canvas>() && o->rectTransform()) outermost = o->rectTransform();
  if (!outermost) return std::nullopt;
  return boundsOf(outermost->worldCorners());
}

engine::Rect fullSizeArea(const engine::RectTransform& panel) {
  std::array<engine::Vec3, 4> corners = panel.worldCorners();
  const engine::Vec3 pivot = panel.position();
  const engine::Vec3 scale = panel.localScale();
  for (engine::Vec3& c : corners) {
    // Undoes the panel's own scale about its pivot: with the pivot at 100 and scale 0.5, a corner
    // at 150 goes back to 200. A zero scale cannot be divided out, so that axis keeps its
    // collapsed size.
    if (scale.x != 0) c.x = pivot.x + (c.x - pivot.x) / scale.x;
    if (scale.y != 0) c.y = pivot.y + (c.y - pivot.y) / scale.y;
  }
  return boundsOf(corners);
}

void flipInto(engine::RectTransform& panel, engine::Rect area) {
  const engine::Rect before = fullSizeArea(panel);
  const engine::Vec2 pivot = panel.pivot();
  const bool flipX = overflowX(before, area) > 0;
  const bool flipY = overflowY(before, area) > 0;
  if (!flipX && !flipY) return;
  // A trial flip, applied to the panel so that the result can be measured. With pivot 0 at x = 90,
  // width 30 and area [0, 100], the panel goes from [90, 120] to [60, 90], and the overflow from
  // 20 to 0.
  panel.setPivot({flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y});
  const engine::Rect after = fullSizeArea(panel);
  const bool keepX = flipX && overflowX(after, area) < overflowX(before, area);
  const bool keepY = flipY && overflowY(after, area) < overflowY(before, area);
  // Puts the old pivot back on an axis where the flip did not strictly reduce the overflow. A
  // centred pivot of 0.5 flips to itself and so gains nothing.
  panel.setPivot({keepX ? 1 - pivot.x : pivot.x, keepY ? 1 - pivot.y : pivot.y});
}

engine::Vec2 shiftInto(engine::Rect r, engine::Rect area) {
  // A panel too large for the area keeps its left and top edges inside, and sticks out at the
  // right and bottom.
  return {shiftSpan(r.x, r.xMax(), area.x, area.xMax(), true), shiftSpan(r.y, r.yMax(), area.y, area.yMax(), false)};
}

void clampInto(engine::RectTransform& panel, engine::Rect area) {
  // Measured at full size, so a panel drawn at half scale is moved as far as its unscaled size
  // needs.
  const engine::Vec2 shift = shiftInto(fullSizeArea(panel), area);
  if (shift.x != 0 || shift.y != 0) panel.setPosition(panel.position() + engine::Vec3{shift.x, shift.y, 0});
}

}  // namespace DeziDUzadu
