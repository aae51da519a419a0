// Registers the pages and their controllers for scene files, and those of the libraries they build on.
#pragma once

#include "platform/scene/Describe.h"

namespace DeziDUzadu {
void registerUiPagesComponents(engine::scene::ComponentRegistry& registry);
}  // namespace DeziDUzadu
