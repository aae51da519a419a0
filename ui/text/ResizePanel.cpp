#include "ui/text/ResizePanel.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/KeepOnCanvas.h"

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
  keepHandleOnCanvas();
}

// Gives back as much of the size as the handle stands outside the canvas: a handle out of reach
// could not bring the panel back.
void ResizePanel::keepHandleOnCanvas() {
  const engine::RectTransform* handle = rectTransform();
  const std::optional<engine::Rect> area = canvasArea(object());
  if (!handle || !area) return;
  const engine::Vec2 shift = shiftInto(fullSizeArea(*handle), *area);
  if (shift.x == 0 && shift.y == 0) return;
  // How far the handle moves in the world per unit of the panel's size.
  const engine::Vec3 scale = panelRectangle->lossyScale();
  const engine::Vec2 rate{(handle->anchorMin().x - panelRectangle->pivot().x) * scale.x,
                          (handle->anchorMin().y - panelRectangle->pivot().y) * scale.y};
  engine::Vec2 size = panelRectangle->sizeDelta();
  if (shift.x != 0 && rate.x != 0) size.x = std::max(minSize.x, size.x + shift.x / rate.x);
  if (shift.y != 0 && rate.y != 0) size.y = std::max(minSize.y, size.y + shift.y / rate.y);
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
