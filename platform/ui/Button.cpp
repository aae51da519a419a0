// Button: clicks and submits become onClick, and its scene fields.
#include "platform/ui/Button.h"

#include "platform/scene/Registry.h"

namespace engine::ui {

void Button::press() {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::onPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) press();
}

void Button::onSubmit(BaseEventData&) { press(); }

}  // namespace engine::ui

using engine::ui::Button;

void Button::describe(engine::scene::TypeBuilder<Button>& t) {
  t.base<engine::ui::Selectable>();
  t.field("onClick", &Button::onClick);
}
