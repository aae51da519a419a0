// Sits on a control inside a list element (a button, an input field): while the control holds
// the selection, the element counts as selected and the control keeps the focus.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "ui/lists/ListElement.h"

namespace DeziDUzadu {

class ListElementFocusHolder : public engine::Component,
                               public engine::ui::ISelectHandler,
                               public engine::ui::IDeselectHandler {
 public:
  // Binds to the element on this object or the nearest one above, once.
  void onStart() override;
  void onSelect(engine::ui::BaseEventData& eventData) override;
  void onDeselect(engine::ui::BaseEventData& eventData) override;

 private:
  engine::Ref<ListElement> listelement;
};

}  // namespace DeziDUzadu
