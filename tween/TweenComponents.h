// Registers the tween manager for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace DeziDUzadu {
void registerTweenComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
