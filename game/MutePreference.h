// Keeps the sound switch's state in the store, so that a mute holds across a restart and a
// relaunch. At every scene load the switch is set from the store and its listeners hear the state
// (the game sets the listener volume from them); every change of the switch is stored.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Toggle.h"

namespace rebound {

class MutePreference : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<MutePreference>& t);
  // The key of the stored state: 1 while muted.
  static constexpr const char* kMutedKey = "Muted";
  engine::Ref<engine::ui::Toggle> toggle;

  void onStart() override;
};

}  // namespace rebound
