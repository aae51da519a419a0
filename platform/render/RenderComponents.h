// Registers the mesh renderer for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace engine {
void registerRenderComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine
