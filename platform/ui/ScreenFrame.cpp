/*
 * Turns the allowed part of the screen into anchor fractions for the object's rectangle, and runs
 * again on each late update so a changed screen is followed.
 */
#include "platform/ui/ScreenFrame.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine::ui {

void ScreenFrame::fit() {
  RectTransform* r = rectTransform();
  if (!r || !Engine::exists()) return;
  const ScreenShape& screen = Engine::current().screen();
  // Guards the divisions below; written as a negation so that a NaN size is refused too.
  if (!(screen.size.x > 0 && screen.size.y > 0)) return;
  Rect area = keepToSafeArea ? screen.safeArea : Rect{0, 0, screen.size.x, screen.size.y};
  if (widestAspect > 0 && area.width > area.height * widestAspect) {
    // With widestAspect 1.5, an area 2000 by 1000 at x 0 becomes 1500 wide and starts at x 250.
    float width = area.height * widestAspect;
    area = {area.x + (area.width - width) * 0.5f, area.y, width, area.height};
  }
  Vec2 min{area.x / screen.size.x, area.y / screen.size.y};
  Vec2 max{area.xMax() / screen.size.x, area.yMax() / screen.size.y};
  // Only writes what differs: a write marks the tree's placement dirty.
  if (r->anchorMin() != min || r->anchorMax() != max) r->setAnchors(min, max);
}

}  // namespace engine::ui

using engine::ui::ScreenFrame;

void ScreenFrame::describe(engine::scene::TypeBuilder<ScreenFrame>& t) {
  t.field("keepToSafeArea", &ScreenFrame::keepToSafeArea);
  t.field("widestAspect", &ScreenFrame::widestAspect);
}
