// Registers the lists and their elements for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiListsComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
