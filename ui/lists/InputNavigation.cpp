/*
 * Polls the keyboard in every update but reacts only while the select and deselect events have
 * left the component active. A matching key asks the control for its neighbour and makes that
 * object the event system's selection. The neighbour needs its own component of this kind for the
 * keys to carry on from there.
 */
#include "ui/lists/InputNavigation.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"

namespace DeziDUzadu {

void InputNavigation::onStart() {
  selectable = getComponent<engine::ui::Selectable>();
  if (!selectable)
    engine::log("InputNavigation on '" + object().name() + "': no selectable control on the object to move from");
}

void InputNavigation::onUpdate() {
  // Selected in frame 10, the component ignores frame 10 and reads keys from frame 11. The initial
  // frame number 0 does no harm, because active is still false then.
  if (!active || engine::Time::frameCount() == selectedInFrame) return;
  engine::ui::Selectable* control = selectable.get();
  if (!control) return;
  // With keys of both lists going down in one frame, the else leaves the upward move out.
  if (anyWentDown(switchKeysDown)) moveTo(control->findSelectableOnDown());
  else if (anyWentDown(switchKeysUp)) moveTo(control->findSelectableOnUp());
}

void InputNavigation::onSelect(engine::ui::BaseEventData&) {
  active = true;
  selectedInFrame = engine::Time::frameCount();
}

void InputNavigation::onDeselect(engine::ui::BaseEventData&) { active = false; }

bool InputNavigation::anyWentDown(const std::vector<engine::KeyCode>& keys) {
  for (engine::KeyCode key : keys)
    if (engine::Input::getKeyDown(key)) return true;
  return false;
}

// At the end of a chain there is no neighbour and the key does nothing.
void InputNavigation::moveTo(engine::ui::Selectable* neighbour) {
  if (neighbour) engine::ui::EventSystem::current().setSelectedGameObject(&neighbour->object());
}

void InputNavigation::describe(engine::scene::TypeBuilder<InputNavigation>& t) {
  t.field("switchKeysDown", &InputNavigation::switchKeysDown);
  t.field("switchKeysUp", &InputNavigation::switchKeysUp);
}

}  // namespace DeziDUzadu
