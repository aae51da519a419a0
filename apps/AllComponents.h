// Registers every library's scene-file types: what the programs that load any scene call first.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

void registerAllComponents(engine::scene::ComponentRegistry& registry);
