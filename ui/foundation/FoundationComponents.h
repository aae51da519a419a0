// Registers the transitions, menus and faders for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace DeziDUzadu {
void registerUiFoundationComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
