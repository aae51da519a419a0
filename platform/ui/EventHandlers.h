// The roles that components take towards the event system. A component receives an event by
// implementing its interface; the event system finds receivers by these interfaces (on the
// object concerned, or on the nearest object at or above it that has one).
#pragma once

#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

// Marker of every handler interface, so that an own interface can be executed up the hierarchy.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void onPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void onPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void onPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void onPointerUp(PointerEventData& eventData) = 0;
};
// Press and release on the same receiver.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void onPointerClick(PointerEventData& eventData) = 0;
};
// At the press, to the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void onInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void onBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void onDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void onEndDrag(PointerEventData& eventData) = 0;
};
// Where a drag is released; before the dragged object's drag end.
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void onDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void onScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void onSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void onDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void onMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void onSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void onCancel(BaseEventData& eventData) = 0;
};
// Every frame, to the selected object.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void onUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
