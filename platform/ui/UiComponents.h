// Registers the user-interface components for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace engine::ui {
void registerUiComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine::ui
