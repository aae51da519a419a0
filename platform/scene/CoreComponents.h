// Registers the components of the engine core (the camera) and the key names for scene files.
#pragma once

namespace engine::scene {
class ComponentRegistry;
void registerCoreComponents(ComponentRegistry& registry);
}  // namespace engine::scene
