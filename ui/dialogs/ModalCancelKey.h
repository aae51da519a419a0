// Answers a key, Escape by default, as the cancel button of the dialog that the ModalManager
// shows: the button's reactions run (the first of them hides the dialog), or, on a dialog without
// one, the manager hides it. With no dialog shown it raises onNoModalShown instead, so that the
// scene can take the key further (leave the screen): the dialog on top closes first.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class ModalCancelKey : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ModalCancelKey>& t);
  engine::KeyCode cancelKey = engine::KeyCode::Escape;
  engine::SceneEvent<> onNoModalShown;

  void onUpdate() override;
};

}  // namespace DeziDUzadu
