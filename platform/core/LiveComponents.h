// The live components of one kind in one scene, kept in the scene's context: each joins when it is
// enabled and leaves when it is disabled, so that a system reads only its own scene's.
//
//   for (Collider2D* c : liveComponents<Collider2D>(scene)) ...
#pragma once

#include <vector>

#include "platform/core/Scene.h"

namespace engine {

template <class T>
struct LiveComponents {
  std::vector<T*> all;
};

template <class T>
std::vector<T*>& liveComponents(Scene& scene) {
  return scene.context<LiveComponents<T>>().all;
}

}  // namespace engine
