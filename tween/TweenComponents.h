// Registers the tween manager for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerTweenComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
