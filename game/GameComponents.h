// Registers the game's components for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace rebound {
void registerGameComponents(engine::scene::ComponentRegistry& registry);
}  // namespace rebound
