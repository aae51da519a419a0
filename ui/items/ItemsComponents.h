// Registers the items, slots and level menus for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiItemsComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
