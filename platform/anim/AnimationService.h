// Runs every live animator once per frame in the animation phase.
#pragma once

namespace engine {

class Engine;

// Installs the animation phase in `engine` (an earlier installation stops running).
void installAnimation(Engine& engine);

}  // namespace engine
