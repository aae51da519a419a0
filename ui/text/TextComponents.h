// Registers the text effects, dials and colour schemes for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiTextComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
