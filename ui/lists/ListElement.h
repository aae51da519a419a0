// One element of a list (a direct child of the list's object). It becomes the selected element
// when it is clicked, when the event system selects it, or when an arrow key moves the
// selection onto it from a sibling; it then tells the nearest IListElementSelected above it
// (the list controller), becomes the event system's selection, and raises onSelected.
//
// A click on an element that is not selected announces it twice: taking the selection delivers
// the selection event to the element, which announces it again from inside.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"

namespace DeziDUzadu {

class ListElement : public engine::Component,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::ISelectHandler,
                    public engine::ui::IMoveHandler,
                    public engine::ui::IDeselectHandler {
 public:
  static void describe(engine::scene::TypeBuilder<ListElement>& t);
  engine::SceneEvent<> onSelected;
  engine::SceneEvent<> onDeselected;

  void onPointerClick(engine::ui::PointerEventData& eventData) override;
  void onSelect(engine::ui::BaseEventData& eventData) override;
  // To the previous or next sibling object, whatever it carries; no wrap-around at the ends.
  void onMove(engine::ui::AxisEventData& eventData) override;
  // Announces the selection; a focus holder calls it for a control inside the element.
  virtual void ElementSelected(engine::ui::BaseEventData& eventData);
  void onDeselect(engine::ui::BaseEventData& eventData) override;
};

}  // namespace DeziDUzadu
