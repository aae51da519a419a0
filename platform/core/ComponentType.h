// What the engine knows of a component class: its simple name, how to make one, which frame
// hooks it overrides, and (once the scene layer has registered it) its fields and its methods
// that scene events may call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class ObjectRemap;

// A fixed argument of a scene-event listener, or the value an event passes on.
using SceneArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
enum class ArgumentKind { None, Bool, Int, Float, String, Object };

struct SceneMethod {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Object& target, const SceneArgument& argument)> invoke;
};

// Copies one field's value between two components of the same type, and points references that
// lead into a copied subtree at the copy.
struct FieldAccess {
  std::string name;
  std::function<void(const Component& from, Component& to)> copy;
  std::function<void(Component& c, const ObjectRemap& remap)> remap;
};

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  bool updates = false;
  bool lateUpdates = false;
  std::vector<FieldAccess> fields;
  std::vector<SceneMethod> methods;
  const ComponentType* base = nullptr;  // registered base class, whose fields and methods are inherited

  [[nodiscard]] const SceneMethod* findMethod(std::string_view method) const;
};

// Source objects of a copied subtree mapped to their copies.
class ObjectRemap {
 public:
  void add(const Object* from, Object* to) { map_[from] = to; }
  [[nodiscard]] Object* find(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }
  template <class T>
  void apply(Ref<T>& ref) const {
    if (Object* target = find(ref.object())) ref.reset(dynamic_cast<T*>(target));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// "engine::ui::Image" for the class engine::ui::Image; its simple name is "Image".
std::string demangledTypeName(const std::type_info& type);
std::string simpleTypeName(const std::type_info& type);

// The type record of T, made on first use.
template <class T>
ComponentType& componentType();

}  // namespace engine
