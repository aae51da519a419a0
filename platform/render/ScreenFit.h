// Where the engine screen shows inside a window or picture: scaled to fit whole and centred, with
// black bands on the sides left over. The window backend draws through it and the window reads
// pointers back through it, so a click lands where it was drawn at every size and pixel density.
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace engine {

struct ScreenFit {
  Vec2 screen;       // the engine screen, y up
  Vec2 origin;       // its top-left corner in the area, in the area's units (y down)
  float scale = 1;   // area units per screen unit

  // `area` is the window in points (for input) or the picture in pixels (for drawing).
  [[nodiscard]] static ScreenFit of(Vec2 area, Vec2 screen) {
    float scale = std::min(area.x / screen.x, area.y / screen.y);
    if (!(scale > 0)) scale = 1;  // a window of no size shows nothing; any scale will do
    return {screen, (area - screen * scale) * 0.5f, scale};
  }

  Vec2 toArea(Vec2 screenPoint) const {
    return {origin.x + screenPoint.x * scale, origin.y + (screen.y - screenPoint.y) * scale};
  }
  Vec2 toScreen(Vec2 areaPoint) const {
    return {(areaPoint.x - origin.x) / scale, screen.y - (areaPoint.y - origin.y) / scale};
  }
  // Points in the bands, or beyond the area, are outside the screen.
  bool onScreen(Vec2 screenPoint) const {
    return screenPoint.x >= 0 && screenPoint.x < screen.x && screenPoint.y >= 0 && screenPoint.y < screen.y;
  }
  // The shown screen in the area's units (y down).
  Rect areaRect() const { return {origin.x, origin.y, screen.x * scale, screen.y * scale}; }
};

}  // namespace engine
