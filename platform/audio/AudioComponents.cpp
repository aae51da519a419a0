/*
 * Makes AudioSource known to a scene registry, after registering the core components in the same
 * registry.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"

namespace engine {

void registerAudioComponents(engine::scene::ComponentRegistry& registry) {
  scene::registerCoreComponents(registry);
  registry.add<AudioSource>();
}

}  // namespace engine
