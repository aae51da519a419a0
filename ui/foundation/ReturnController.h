// Returns from the destination menu (the current one, or where the waiting requests lead) to its
// higher menu when a key goes down, Escape by default. With no menu to return to (none, or one
// without a higher menu), it raises onNothingToReturnTo instead, so that a scene can take the key
// further (leave the screen).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class ReturnController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ReturnController>& t);
  engine::KeyCode returnKey = engine::KeyCode::Escape;
  engine::SceneEvent<> onNothingToReturnTo;

  void onUpdate() override;
};

}  // namespace DeziDUzadu
