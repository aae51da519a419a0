// Registers the transitions, menus and faders for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiFoundationComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
