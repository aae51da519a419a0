#include "ui/foundation/KeyCodeEvent.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(KeyCodeEvent) {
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
