// An item that the user drags from its holder (a slot) to another. At the drag's start it leaves
// its holder for the canvas, drawn above everything there, and lets the pointer's rays through
// so that the drop reaches the slot under it; it follows the pointer keeping the grab point; at
// the end it goes back to its holder unless a slot has taken it (or is taking it: `blocked`).
// An item caught again on its way back still belongs to the holder it was going back to, so
// that a drop elsewhere tells that holder's inventory it lost the item.
// Needs a canvas group on its own object and a canvas above it.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "ui/items/IDroppableItem.h"

namespace DeziDUzadu {

class DraggableItem : public engine::Component,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler,
                      public IDroppableItem {
 public:
  static void describe(engine::scene::TypeBuilder<DraggableItem>& t);
  void onCreate() override;

  void onBeginDrag(engine::ui::PointerEventData& eventData) override;
  void onDrag(engine::ui::PointerEventData& eventData) override;
  void onEndDrag(engine::ui::PointerEventData& eventData) override;
  engine::SceneObject& holdingObject() const override { return object(); }
  engine::SceneObject* previousParent() const override { return previousHolder.get(); }
  bool blocked() const override { return block; }
  void setBlocked(bool blocked) override { block = blocked; }
  // Jumps back to where the drag began, into the previous holder, and is at rest there (no longer
  // blocked): an item that an inventory sent back returns from its next drop on nothing too.
  void returnToPrevious() override;

 protected:
  // Whether the set-up that dragging needs is there.
  bool canDrag() const;
  // Ends a way back still under way, if any, and says whether there was one.
  virtual bool stopReturning() { return false; }

  engine::Vec2 previousPosition;  // world x and y when the drag began
  engine::Vec2 pointerOffset;     // pointer minus previousPosition when the drag began
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::CanvasGroup> canvasgroup;
  engine::Ref<engine::SceneObject> previousHolder;

 private:
  bool block = false;
};

}  // namespace DeziDUzadu
