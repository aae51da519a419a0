// Registers the game's components for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace rebound {
void registerGameComponents(engine::scene::ComponentRegistry& registry);
}  // namespace rebound
