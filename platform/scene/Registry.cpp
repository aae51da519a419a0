/*
 * Finds component types by name, and their field readers and methods for the scene loader and
 * scene events. add() first claims the name, then describes the type, then stores its readers
 * under the address of its ComponentType. Lookups of fields walk from a type to its bases through
 * that address.
 */
#include "platform/scene/Registry.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"

namespace engine::scene {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::claim(ComponentType& type, const std::type_info& cppType) {
  auto [it, added] = byName_.try_emplace(type.name, Entry{&type, &cppType});
  if (added) return true;
  // The same type again is no fault; false tells add() to stop before it describes the type twice.
  if (it->second.type == &type) return false;
  throw std::logic_error("component name '" + type.name + "' is registered twice: by " +
                         demangledTypeName(*it->second.cppType) + " and by " + demangledTypeName(cppType));
}

void ComponentRegistry::addReaders(ComponentType& type, std::vector<FieldReader> readers) {
  readers_[&type] = std::move(readers);
}

ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.type;
}

const FieldReader* ComponentRegistry::findField(const ComponentType& type, std::string_view field) const {
  // Starts at the type itself, so its own field hides one of the same name in a base. A base
  // without readers is skipped, and the walk goes on above it.
  for (const ComponentType* t = &type; t; t = t->base) {
    auto it = readers_.find(t);
    if (it == readers_.end()) continue;
    for (const auto& r : it->second)
      if (r.name == field) return &r;
  }
  return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
  std::vector<const ComponentType*> out;
  // The order is that of a hash map, so callers must not rely on it.
  for (const auto& [name, entry] : byName_) out.push_back(entry.type);
  return out;
}

const ComponentType& sceneObjectMethods() {
  static const ComponentType type = [] {
    ComponentType t;
    t.name = "SceneObject";
    t.methods.push_back({"SetActive", ArgumentKind::Bool, [](Object& target, const SceneArgument& a) {
                           dynamic_cast<SceneObject&>(target).setActive(argumentAs<bool>(a));
                         }});
    return t;
  }();
  return type;
}

MethodTarget findTargetMethod(Object& target, std::string_view name) {
  // A component target is not searched further: the method may be null here although the receiver
  // is set, so callers must check the method.
  if (auto* c = dynamic_cast<Component*>(&target)) return {c->type().findMethod(name), c};
  // A target that is neither a component nor a scene object throws std::bad_cast.
  auto& object = dynamic_cast<SceneObject&>(target);
  if (const SceneMethod* m = sceneObjectMethods().findMethod(name)) return {m, &object};
  // If several components have the method, the first one receives the call.
  for (std::size_t i = 0; i < object.componentCount(); ++i)
    if (const SceneMethod* m = object.component(i)->type().findMethod(name)) return {m, object.component(i)};
  return {};
}

}  // namespace engine::scene
