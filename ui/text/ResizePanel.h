// A handle that resizes its parent panel when dragged, within a smallest and a largest size.
// Every drag position is measured against the press, so a drag back to the press point gives
// back the size the panel had then. A panel pinned on its right (top) side grows when the handle
// is dragged left (down); one pinned on its left (bottom) or centre when it is dragged right (up).
// The panel grows no further than keeps the handle inside the canvas.
//
//   {"name": "Grip", "components": [{"type": "Image"}, {"type": "ResizePanel", "maxSize": [600, 500]}]}
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"

namespace DeziDUzadu {

class ResizePanel : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IDragHandler {
 private:
  engine::Vec2 minSize{100, 100};  // width, height
  engine::Vec2 maxSize{400, 400};
  engine::Ref<engine::RectTransform> panelRectangle;  // the parent's, found when created
  engine::Vec2 originalLocalPointerPosition{0, 0};    // at the press, in the panel's space
  engine::Vec2 originalSizeDelta{0, 0};               // at the press
  float xSign = 1;  // +1 or -1: the way a horizontal drag grows the panel
  float ySign = 1;

 public:
  static void describe(engine::scene::TypeBuilder<ResizePanel>& t);
  void onCreate() override;
  void onPointerDown(engine::ui::PointerEventData& data) override;
  void onDrag(engine::ui::PointerEventData& data) override;

 private:
  engine::Vec2 pointerInPanel(const engine::ui::PointerEventData& data) const;
  void keepHandleOnCanvas();
};

}  // namespace DeziDUzadu
