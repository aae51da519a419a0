/*
 * Each update tests the keys in list order and returns at the first one newly down; with an empty
 * list nothing is raised.
 */
#include "ui/foundation/KeyCodeEvent.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void KeyCodeEvent::describe(engine::scene::TypeBuilder<KeyCodeEvent>& t) {
  t.field("keys", &KeyCodeEvent::keys);
  t.field("keyPressEvent", &KeyCodeEvent::keyPressEvent);
}

void KeyCodeEvent::onUpdate() {
  for (engine::KeyCode key : keys)
    if (engine::Input::getKeyDown(key)) {
      keyPressEvent.invoke();
      return;
    }
}

}  // namespace DeziDUzadu
