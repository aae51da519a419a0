// The live components of one kind in one scene, kept in the scene's context: each joins when it is
// enabled and leaves when it is disabled, so that a system reads only its own scene's.
//
//   for (Collider2D* c : liveComponents<Collider2D>(scene)) ...
#pragma once

#include <cstdint>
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

// For a list whose order does not matter: each component remembers its place in its member
// `place`, so that leaving costs the same in a scene of thousands (the last takes the free place).
template <class T>
void joinLive(std::vector<T*>& list, T& component, std::int32_t T::*place) {
  component.*place = static_cast<std::int32_t>(list.size());
  list.push_back(&component);
}

template <class T>
void leaveLive(std::vector<T*>& list, T& component, std::int32_t T::*place) {
  T* last = list.back();
  list[static_cast<std::size_t>(component.*place)] = last;
  last->*place = component.*place;
  list.pop_back();
  component.*place = -1;
}

}  // namespace engine
