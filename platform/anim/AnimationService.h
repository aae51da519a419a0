// Runs every live animator once per frame in the animation phase.
#pragma once

namespace engine {

class Engine;

// Installs the animation phase in `engine`, once however often it is called.
void installAnimation(Engine& engine);

}  // namespace engine
