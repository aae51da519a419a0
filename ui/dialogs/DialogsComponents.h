// Registers the modals, toasts and tooltips for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiDialogsComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
