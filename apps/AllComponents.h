// Registers every library's scene-file types: what the programs that load any scene call first.
#pragma once

#include "platform/scene/Describe.h"

void registerAllComponents(engine::scene::ComponentRegistry& registry);
