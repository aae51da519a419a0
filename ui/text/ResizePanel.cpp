#include "ui/text/ResizePanel.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ResizePanel::onCreate() {
  engine::SceneObject* parent = object().parent();
  panelRectangle.reset(parent ? parent->rectTransform() : nullptr);
  if (!panelRectangle) {
    engine::log("ResizePanel on '" + object().name() + "': its parent has no rectangle, so dragging resizes nothing");
    return;
  }
  const engine::Vec2 pivot = panelRectangle->pivot();
  xSign = pivot.x > 0.5f ? -1 : 1;
  ySign = pivot.y > 0.5f ? -1 : 1;
}

void ResizePanel::onPointerDown(engine::ui::PointerEventData& data) {
  if (!panelRectangle) return;
  originalSizeDelta = panelRectangle->sizeDelta();
  originalLocalPointerPosition = pointerInPanel(data);
}

void ResizePanel::onDrag(engine::ui::PointerEventData& data) {
  if (!panelRectangle) return;
  const engine::Vec2 offset = pointerInPanel(data) - originalLocalPointerPosition;
  engine::Vec2 size = originalSizeDelta + engine::Vec2{offset.x * xSign, offset.y * ySign};
  // The minimum is tested first, so sizes given the wrong way round are still defined.
  const auto clampInto = [](float v, float low, float high) { return v < low ? low : v > high ? high : v; };
  size = {clampInto(size.x, minSize.x, maxSize.x), clampInto(size.y, minSize.y, maxSize.y)};
  panelRectangle->setSizeDelta(size);
}

// (0, 0) when the panel is seen edge-on.
engine::Vec2 ResizePanel::pointerInPanel(const engine::ui::PointerEventData& data) const {
  engine::Vec2 local;
  return data.localPosition(*panelRectangle, local) ? local : engine::Vec2{0, 0};
}

void ResizePanel::describe(engine::scene::TypeBuilder<ResizePanel>& t) {
  t.field("minSize", &ResizePanel::minSize);
  t.field("maxSize", &ResizePanel::maxSize);
}

}  // namespace DeziDUzadu
