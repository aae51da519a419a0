// Registers the input validators for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiValidationComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
