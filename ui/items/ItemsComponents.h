// Registers the items, slots and level menus for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace DeziDUzadu {
void registerUiItemsComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
