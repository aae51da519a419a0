// Registers the animator for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace engine {
void registerAnimComponents(engine::scene::ComponentRegistry& registry);
}  // namespace engine
