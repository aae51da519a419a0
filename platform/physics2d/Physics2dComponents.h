// Registers the colliders for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace engine {
void registerPhysics2dComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine
