// The component registry: every component class describes its scene fields and its
// scene-callable methods next to its own code,
//
//   void PlayerController::describe(engine::scene::TypeBuilder<PlayerController>& t) {
//     t.field("speedMain", &PlayerController::speedMain);
//     t.method("PowerUp", &PlayerController::PowerUp);
//   }
//
// and its library's registration call adds it: `registry.add<PlayerController>()`. Programs call
// those calls before they load a scene (nothing registers itself, so a static link keeps what is
// used). The loader reads fields by name, copies of template objects copy and remap them, and
// scene events call the methods.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"
#include "platform/scene/ValueCodec.h"

namespace engine::scene {

struct FieldReader {
  std::string name;
  std::function<bool(Component& c, const Json& j, ReadContext& ctx)> read;
};

// A class that describes itself; one without a `describe` of its own has no scene fields.
template <class T>
concept SelfDescribing = requires(TypeBuilder<T>& t) { T::describe(t); };

class ComponentRegistry {
 public:
  // The registry that scene files are read with.
  static ComponentRegistry& instance();

  // Adds T under its simple name, described by T::describe if it has one, or by `describe`.
  // Adding the same type again changes nothing; another type of the same name is refused with
  // std::logic_error naming both.
  template <class T>
  void add();
  template <class T>
  void add(void (*describe)(TypeBuilder<T>&));

  ComponentType* find(std::string_view name) const;
  // The reader of `field` on `type` or one of its registered bases.
  const FieldReader* findField(const ComponentType& type, std::string_view field) const;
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
MethodTarget findTargetMethod(Object& target, std::string_view name);

// The argument as a value of the parameter's type (a method taking `const std::string&` gets a string).
template <class A>
std::decay_t<A> argumentAs(const SceneArgument& argument) {
  using V = std::decay_t<A>;
  if constexpr (std::is_same_v<V, bool>) {
    if (auto* b = std::get_if<bool>(&argument)) return *b;
    if (auto* i = std::get_if<int>(&argument)) return *i != 0;
    return false;
  } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
    if (auto* i = std::get_if<int>(&argument)) return static_cast<V>(*i);
    if (auto* f = std::get_if<float>(&argument)) return static_cast<V>(static_cast<int>(*f));
    return V{};
  } else if constexpr (std::is_floating_point_v<V>) {
    if (auto* f = std::get_if<float>(&argument)) return static_cast<V>(*f);
    if (auto* i = std::get_if<int>(&argument)) return static_cast<V>(*i);
    return V{};
  } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
    if (auto* s = std::get_if<std::string>(&argument)) return V(*s);
    return V{};
  } else if constexpr (std::is_pointer_v<V>) {
    if (auto* r = std::get_if<Ref<Object>>(&argument)) return dynamic_cast<V>(r->get());
    return nullptr;
  } else {
    static_assert(sizeof(V) == 0, "scene methods take no argument, or a bool, number, string or object");
  }
}

template <class A>
constexpr ArgumentKind argumentKindOf() {
  using V = std::decay_t<A>;
  if constexpr (std::is_pointer_v<V>) return ArgumentKind::Object;
  else if constexpr (std::is_same_v<V, std::string_view>) return ArgumentKind::String;
  else return detail::kindOf<V>();
}

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(ComponentType& type, std::vector<FieldReader>& readers) : type_(type), readers_(readers) {}

  // A registered base class whose fields and methods T inherits.
  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    type_.base = &componentType<B>();
    return *this;
  }

  template <class F, class B>
  TypeBuilder& field(std::string name, F B::*member) {
    static_assert(std::is_base_of_v<B, T>, "the field must belong to the class or a base");
    FieldAccess access;
    access.name = name;
    access.copy = [member](const Component& from, Component& to) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    if constexpr (Remappable<F>)
      access.remap = [member](Component& c, const ObjectRemap& r) { ValueCodec<F>::remap(static_cast<T&>(c).*member, r); };
    type_.fields.push_back(std::move(access));
    readers_.push_back({std::move(name), [member](Component& c, const Json& j, ReadContext& ctx) {
                          return ValueCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
                        }});
    return *this;
  }

  // A value reached through a getter and a setter (the setter keeps the component consistent).
  template <class Getter, class Setter>
  TypeBuilder& property(std::string name, Getter getter, Setter setter) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    FieldAccess access;
    access.name = name;
    access.copy = [getter, setter](const Component& from, Component& to) {
      std::invoke(setter, static_cast<T&>(to), std::invoke(getter, static_cast<const T&>(from)));
    };
    if constexpr (Remappable<V>)
      access.remap = [getter, setter](Component& c, const ObjectRemap& r) {
        V v = std::invoke(getter, static_cast<const T&>(c));
        ValueCodec<V>::remap(v, r);
        std::invoke(setter, static_cast<T&>(c), v);
      };
    type_.fields.push_back(std::move(access));
    readers_.push_back({std::move(name), [getter, setter](Component& c, const Json& j, ReadContext& ctx) {
                          // References in the value are resolved after this returns: the value
                          // lives on with a last resolver, which hands it to the setter again.
                          auto v = std::make_shared<V>(std::invoke(getter, static_cast<const T&>(c)));
                          if (!ValueCodec<V>::read(j, *v, ctx)) return false;
                          std::invoke(setter, static_cast<T&>(c), *v);
                          if constexpr (Remappable<V>)
                            ctx.defer([&c, setter, v](ReadContext&) {
                              std::invoke(setter, static_cast<T&>(c), *v);
                              return true;
                            });
                          return true;
                        }});
    return *this;
  }

  template <class B, class R, class... A>
  TypeBuilder& method(std::string name, R (B::*fn)(A...)) {
    static_assert(std::is_base_of_v<B, T> && sizeof...(A) <= 1, "scene methods take at most one argument");
    SceneMethod m;
    m.name = std::move(name);
    if constexpr (sizeof...(A) == 1) m.argument = (argumentKindOf<A>(), ...);
    m.invoke = [fn](Object& target, const SceneArgument& argument) {
      auto& self = dynamic_cast<T&>(target);
      if constexpr (sizeof...(A) == 0) {
        (void)argument;
        (self.*fn)();
      } else {
        (self.*fn)(argumentAs<A>(argument)...);
      }
    };
    type_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  ComponentType& type_;
  std::vector<FieldReader>& readers_;
};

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
