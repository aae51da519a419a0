// The component registry: the types that scene files may name. Each library adds its own through
// one registration call, `registry.add<PlayerController>()` for each, which runs the type's
// `describe` (platform/scene/Describe.h). Programs make those calls before they load a scene
// (nothing registers itself, so a static link keeps what is used). The loader reads fields by
// name, copies of template objects copy and remap them, and scene events call the methods.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"
#include "platform/scene/ValueCodec.h"

namespace engine::scene {

// A class that describes itself; one without a `describe` of its own has no scene fields.
template <class T>
concept SelfDescribing = requires(TypeBuilder<T>& t) { T::describe(t); };

class ComponentRegistry {
 public:
  // The registry that scene files are read with.
  [[nodiscard]] static ComponentRegistry& instance();

  // Adds T under its simple name, described by T::describe if it has one, or by `describe`.
  // Adding the same type again changes nothing; another type of the same name is refused with
  // std::logic_error naming both.
  template <class T>
  void add();
  template <class T>
  void add(void (*describe)(TypeBuilder<T>&));

  [[nodiscard]] ComponentType* find(std::string_view name) const;
  // The reader of `field` on `type` or one of its registered bases.
  [[nodiscard]] const FieldReader* findField(const ComponentType& type, std::string_view field) const;
  std::vector<const ComponentType*> all() const;

 private:
  // False when `type` is registered already; throws when its name belongs to another type.
  bool claim(ComponentType& type, const std::type_info& cppType);
  void addReaders(ComponentType& type, std::vector<FieldReader> readers);

  struct Entry {
    ComponentType* type;
    const std::type_info* cppType;
  };
  std::unordered_map<std::string, Entry> byName_;
  std::unordered_map<const ComponentType*, std::vector<FieldReader>> readers_;
};

// Methods that scene events may call on a scene object itself ("SetActive").
const ComponentType& sceneObjectMethods();
// The method named `name` for a listener target and the object that receives it: a component's
// own method, or for a scene object its own methods, then its components' in order.
struct MethodTarget {
  const SceneMethod* method = nullptr;
  Object* receiver = nullptr;
};
[[nodiscard]] MethodTarget findTargetMethod(Object& target, std::string_view name);

template <class T>
void ComponentRegistry::add(void (*describe)(TypeBuilder<T>&)) {
  ComponentType& type = componentType<T>();
  if (!claim(type, typeid(T))) return;
  std::vector<FieldReader> readers;
  TypeBuilder<T> builder(type, readers);
  if (describe) describe(builder);
  addReaders(type, std::move(readers));
}

template <class T>
void ComponentRegistry::add() {
  if constexpr (SelfDescribing<T>)
    add<T>(&T::describe);
  else
    add<T>(nullptr);
}

}  // namespace engine::scene
