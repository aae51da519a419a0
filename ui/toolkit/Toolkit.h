// The one call that registers, for scene files, every component and value type of the toolkit and
// of the engine beneath it, before a program made with the toolkit loads its first scene:
//
//   auto& registry = engine::scene::ComponentRegistry::instance();
//   DeziDUzadu::registerToolkit(registry);
//   registry.add<MyComponent>();
//
// Each library's own call (registerUiDialogsComponents, ...) stays, for a program that wants less.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerToolkit(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
