// Registers the pages and their controllers for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace DeziDUzadu {
void registerUiPagesComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
