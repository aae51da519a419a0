// Returns from the current menu to its higher menu when a key goes down, Escape by default.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class ReturnController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ReturnController>& t);
  engine::KeyCode returnKey = engine::KeyCode::Escape;

  void onUpdate() override;
};

}  // namespace DeziDUzadu
