// Registers the text effects, dials and colour schemes for scene files, and those of the libraries they build on.
#pragma once

namespace engine::scene {
class ComponentRegistry;
}  // namespace engine::scene

namespace DeziDUzadu {
void registerUiTextComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
