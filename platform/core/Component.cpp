/*
 * Passes a component's requests on to its object and to the engine running its scene, and provides
 * type names and the lookup of event methods. The forwarding goes through object_, which starts
 * out null, so the component must be attached first.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/detail/SmallObjectPool.h"

namespace engine {

void* Component::operator new(std::size_t size) { return pool::allocate(size); }
void Component::operator delete(void* block, std::size_t size) noexcept { pool::release(block, size); }

Transform& Component::transform() const { return object_->transform(); }
RectTransform* Component::rectTransform() const { return object_->rectTransform(); }
const std::string& Component::tag() const { return object_->tag(); }

RoutineHandle Component::startRoutine(Routine routine) {
  // The component's own enabled flag is not tested: a disabled component on an active object can
  // still start routines. A refusal returns an empty handle.
  if (destroyed_ || !object_->activeInHierarchy() || object_->isTemplate()) {
    log("Routine not started: '" + object_->name() + "' is inactive");
    return {};
  }
  return engine().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle handle) { engine().routines().stop(handle, this); }

void Component::stopAllRoutines() { engine().routines().stopAll(this); }

void Component::callAfter(float seconds, std::function<void()> action) {
  engine().callAfter(*this, seconds, std::move(action));
}

Engine& Component::engine() const { return object_->scene().engine(); }

const SceneMethod* ComponentType::findMethod(std::string_view method) const {
  // The search runs from the derived type towards its bases, so a derived method hides a base
  // method of the same name.
  for (const ComponentType* t = this; t; t = t->base)
    for (const SceneMethod& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

std::string demangledTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string simpleTypeName(const std::type_info& type) {
  std::string name = demangledTypeName(type);
  // Template arguments are cut first because they may contain "::" themselves: "a::Box<b::Item>"
  // becomes "a::Box", then "Box". The other order would leave "Item>".
  if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace engine
