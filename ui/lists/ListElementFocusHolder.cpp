#include "ui/lists/ListElementFocusHolder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ListElementFocusHolder::onStart() {
  listelement = object().getComponentInParent<ListElement>();
  if (!listelement)
    engine::log("ListElementFocusHolder on '" + object().name() + "': no ListElement on the object or above it");
}

// The element announces itself while the control's selection is being delivered, so the event
// system refuses the element's own request for the selection and the control keeps it.
void ListElementFocusHolder::onSelect(engine::ui::BaseEventData& eventData) {
  if (ListElement* element = listelement.get()) element->ElementSelected(eventData);
}

void ListElementFocusHolder::onDeselect(engine::ui::BaseEventData& eventData) {
  if (ListElement* element = listelement.get()) element->onDeselect(eventData);
}

}  // namespace DeziDUzadu
