#include "game/MutePreference.h"

#include "platform/core/Engine.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"

using namespace engine;

namespace rebound {

void MutePreference::onStart() {
  if (!toggle) return;
  bool muted = persistentStore().getInt(kMutedKey, 0) != 0;
  toggle->setIsOnWithoutNotify(muted);
  // Told even when the switch already stood so: the volume may still be the last scene's.
  toggle->onValueChanged.invoke(muted);
  toggle->onValueChanged.addListener([](bool on) { persistentStore().setInt(kMutedKey, on ? 1 : 0); });
}

void MutePreference::describe(scene::TypeBuilder<MutePreference>& t) { t.field("toggle", &MutePreference::toggle); }

}  // namespace rebound
