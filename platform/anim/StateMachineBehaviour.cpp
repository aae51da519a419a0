/*
 * Keeps the registry of state behaviour types and reads behaviours from controller documents by
 * looking their type up in it. A type therefore has to be registered before a document that names
 * it is read. The registered record supplies both the function that creates the behaviour and the
 * readers for its fields.
 */
#include "platform/anim/StateMachineBehaviour.h"

#include <deque>

namespace engine {
namespace {
// A deque keeps every registered type where it is: prototypes point at them.
std::deque<StateBehaviourType>& behaviourRegistry() {
  // Created on first use, so registration also works from the initialisers of other statics.
  static std::deque<StateBehaviourType> types;
  return types;
}
}  // namespace

const StateBehaviourType* findStateBehaviourType(std::string_view name) {
  for (const StateBehaviourType& t : behaviourRegistry())
    if (t.name == name) return &t;
  return nullptr;
}

// A name registered again (a second registration call) keeps its first record.
void addStateBehaviourType(StateBehaviourType type) {
  if (!findStateBehaviourType(type.name)) behaviourRegistry().push_back(std::move(type));
}

}  // namespace engine

namespace engine::scene {

bool ValueCodec<StateBehaviourPrototype>::read(const Json& j, StateBehaviourPrototype& out, ReadContext& ctx) {
  if (!j.is_object()) return ctx.expected("a state behaviour {\"type\": ..., fields...}", j);
  auto typeName = j.find("type");
  if (typeName == j.end() || !typeName->is_string()) {
    ReadContext::Step step(ctx, "type");
    // An absent type is reported as a null value.
    return ctx.expected("a state behaviour type name", typeName == j.end() ? Json() : *typeName);
  }
  const StateBehaviourType* type = findStateBehaviourType(typeName->get<std::string>());
  if (!type) {
    ReadContext::Step step(ctx, "type");
    return ctx.fail("unknown state behaviour type '" + typeName->get<std::string>() + "'");
  }
  // Fields that the document omits keep the values the behaviour was constructed with.
  std::shared_ptr<StateMachineBehaviour> values = type->create();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    ReadContext::Step step(ctx, it.key());
    const StructField* field = nullptr;
    for (const StructField& f : type->fields.fields)
      if (f.name == it.key()) field = &f;
    if (!field) return ctx.fail("unknown field '" + it.key() + "' of " + type->name);
    // `record` gives the address of the derived object, which the field readers expect and which
    // may differ from that of its base.
    if (!field->read(type->record(*values), it.value(), ctx)) return false;
  }
  out = {type, std::move(values)};
  return true;
}

}  // namespace engine::scene
