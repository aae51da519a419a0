// Hierarchy helpers shared by the toolkit and the game.
#pragma once

#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

// Starting at `start` and moving up through its parents, the first object that carries at
// least one live component implementing I receives `call` on each such component; the walk
// stops there. Returns whether anyone received it.
template <class I, class F>
bool executeUp(SceneObject* start, F&& call) {
  for (SceneObject* o = start; o; o = o->parent()) {
    bool received = false;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      if (!c->isActiveAndEnabled()) continue;
      if (I* target = dynamic_cast<I*>(c)) {
        received = true;
        call(*target);
      }
      if (o->componentCount() <= i) break;
    }
    if (received) return true;
  }
  return false;
}

// The object's direct children, in order, active or not.
inline std::vector<SceneObject*> childrenOf(const SceneObject& object) {
  std::vector<SceneObject*> out;
  out.reserve(object.childCount());
  for (std::size_t i = 0; i < object.childCount(); ++i) out.push_back(object.child(i));
  return out;
}

}  // namespace engine
