// Delivering an event to the components that implement its interface. Only live components
// of live, active objects receive anything; the object's component list is re-read after
// every call, so a receiver may add, remove or destroy components and objects. A receiver that
// throws is reported in the log and the delivery goes on.
#pragma once

#include <exception>

#include "platform/core/SceneObject.h"

namespace engine::ui {

namespace detail {
void reportFailedHandler(const Component& receiver, const std::exception& error);
}

// Calls `call(I&)` on every live component of `object` implementing I. Returns whether any did.
template <class I, class F>
bool execute(SceneObject* object, F&& call) {
  if (!object || !object->activeInHierarchy()) return false;
  bool received = false;
  for (std::size_t i = 1; i < object->componentCount(); ++i) {
    Component* c = object->component(i);
    if (!c->isActiveAndEnabled()) continue;
    if (I* target = dynamic_cast<I*>(c)) {
      received = true;
      try {
        call(*target);
      } catch (const std::exception& e) {
        detail::reportFailedHandler(*c, e);
      }
      if (!object->activeInHierarchy()) break;
    }
  }
  return received;
}

// The nearest object at or above `start` with a live component implementing I.
template <class I>
SceneObject* handlerObject(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->parent()) {
    if (!o->activeInHierarchy()) continue;
    for (std::size_t i = 1; i < o->componentCount(); ++i)
      if (o->component(i)->isActiveAndEnabled() && dynamic_cast<I*>(o->component(i))) return o;
  }
  return nullptr;
}

// Delivers to the nearest handler object at or above `start`; returns it (or nullptr).
template <class I, class F>
SceneObject* executeHierarchy(SceneObject* start, F&& call) {
  SceneObject* target = handlerObject<I>(start);
  execute<I>(target, call);
  return target;
}

}  // namespace engine::ui
