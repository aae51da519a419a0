// Returns from the current menu to its higher menu when a key goes down, Escape by default. With
// no menu to return to (none current, or the current one has no higher menu), it raises
// OnNothingToReturnTo instead, so that a scene can take the key further (leave the screen).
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
  engine::SceneEvent<> OnNothingToReturnTo;

  void onUpdate() override;
};

}  // namespace DeziDUzadu
