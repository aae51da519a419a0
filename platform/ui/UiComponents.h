// Registers the user-interface components for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace engine::ui {
void registerUiComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine::ui
