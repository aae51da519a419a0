// Raises a scene event when one of its keys goes down; once per frame however many of them do.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class KeyCodeEvent : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<KeyCodeEvent>& t);
  std::vector<engine::KeyCode> keys;
  engine::SceneEvent<> keyPressEvent;

  void onUpdate() override;
};

}  // namespace DeziDUzadu
