// Behaviours attached to a state of an animation state machine: the animator calls them when
// the state is entered, on every update while it plays, and when it is left. Each animator gets
// its own copies of its controller's behaviours. A behaviour class registers its fields (plain
// values: bools, numbers, strings, enums, vectors) next to its code, its library's registration
// call registers it, and controller documents then name it by type:
//
//   void StateObjectDeactivator::describe(engine::scene::StructBuilder<StateObjectDeactivator>& t) {
//     t.field("ActivateOnEnter", &StateObjectDeactivator::ActivateOnEnter);
//   }
//   engine::registerStateBehaviour<StateObjectDeactivator>();
//   "behaviours": [{"type": "StateObjectDeactivator", "ActivateOnEnter": true}]
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/ComponentType.h"
#include "platform/scene/CodecDeclarations.h"
#include "platform/scene/Describe.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void onStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void onStateUpdate(Animator&, const AnimatorStateInfo&) {}
  virtual void onStateExit(Animator&, const AnimatorStateInfo&) {}
};

struct StateBehaviourType {
  std::string name;
  scene::StructType fields;
  std::unique_ptr<StateMachineBehaviour> (*create)();
  std::unique_ptr<StateMachineBehaviour> (*copy)(const StateMachineBehaviour& original);
  void* (*record)(StateMachineBehaviour& behaviour);  // the object that the field readers write
};

// A behaviour as a controller document gives it: its type and its field values.
struct StateBehaviourPrototype {
  const StateBehaviourType* type = nullptr;
  std::shared_ptr<StateMachineBehaviour> values;
};

[[nodiscard]] const StateBehaviourType* findStateBehaviourType(std::string_view name);
void addStateBehaviourType(StateBehaviourType type);

// Makes B nameable in controller documents, its fields described by B::describe.
template <class B>
void registerStateBehaviour() {
  static_assert(std::is_base_of_v<StateMachineBehaviour, B> && std::is_copy_constructible_v<B>,
                "a state behaviour derives from StateMachineBehaviour and can be copied");
  StateBehaviourType type;
  type.name = simpleTypeName(typeid(B));
  type.create = [] { return std::unique_ptr<StateMachineBehaviour>(new B()); };
  type.copy = [](const StateMachineBehaviour& b) {
    return std::unique_ptr<StateMachineBehaviour>(new B(static_cast<const B&>(b)));
  };
  type.record = [](StateMachineBehaviour& b) -> void* { return &static_cast<B&>(b); };
  scene::StructBuilder<B> builder(type.fields);
  B::describe(builder);
  addStateBehaviourType(std::move(type));
}

}  // namespace engine

namespace engine::scene {
// {"type": "Name", field: value, ...}
template <>
struct ValueCodec<StateBehaviourPrototype> {
  [[nodiscard]] static bool read(const Json& j, StateBehaviourPrototype& out, ReadContext& ctx);
};
}  // namespace engine::scene
