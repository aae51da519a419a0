// A float that clips can animate on a scene object, by name ("localScale.x", "alpha"): where it
// lives on the object, how to read it and how to write it. The animation layer registers the
// placement and activity properties; other layers add their own (the user-interface bindings).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace engine {

struct AnimatedProperty {
  std::string name;
  bool stepped = false;                // jumps from key to key (on/off flags) instead of easing
  Object* (*find)(SceneObject&);       // what carries it on the object, or nullptr
  float (*get)(Object& carrier);
  void (*set)(Object& carrier, float value);
};

[[nodiscard]] const AnimatedProperty* findAnimatedProperty(std::string_view name);
bool registerAnimatedProperty(AnimatedProperty property);

// The first component of type C on the object.
template <class C>
Object* componentOf(SceneObject& object) {
  return object.getComponent<C>();
}

// One channel of a vector or colour value V that C reads with Get and writes with Set.
template <class C, class V, auto Get, auto Set, float V::*Channel>
AnimatedProperty channelProperty(std::string name) {
  return {std::move(name), false, &componentOf<C>,
          [](Object& o) { return (static_cast<C&>(o).*Get)().*Channel; },
          [](Object& o, float v) {
            auto& carrier = static_cast<C&>(o);
            V value = (carrier.*Get)();
            value.*Channel = v;
            (carrier.*Set)(value);
          }};
}

// A float that C reads with Get and writes with Set.
template <class C, auto Get, auto Set>
AnimatedProperty floatProperty(std::string name) {
  return {std::move(name), false, &componentOf<C>, [](Object& o) { return (static_cast<C&>(o).*Get)(); },
          [](Object& o, float v) { (static_cast<C&>(o).*Set)(v); }};
}

}  // namespace engine
