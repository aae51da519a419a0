// Registers the audio source for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace engine {
void registerAudioComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine
