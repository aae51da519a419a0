// What a class includes to describe itself to scene files: its fields by name and the methods that
// scene events may call. A component declares `describe` in its header and defines it in its .cpp
// file, both with this header alone:
//
//   class PlayerController : public engine::Component {
//    public:
//     static void describe(engine::scene::TypeBuilder<PlayerController>& t);
//     float speedMain = 5;
//     void PowerUp();
//   };
//
//   void PlayerController::describe(engine::scene::TypeBuilder<PlayerController>& t) {
//     t.field("speedMain", &PlayerController::speedMain);
//     t.method("PowerUp", &PlayerController::PowerUp);
//   }
//
// A record (a plain struct that scene files fill) describes itself with a StructBuilder. `describe`
// runs when a registration call adds the type to a ComponentRegistry (platform/scene/Registry.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/scene/ValueCodec.h"

namespace engine::scene {

class ComponentRegistry;

// How the loader reads one field of a component from its scene-file value.
struct FieldReader {
  std::string name;
  std::function<bool(Component& c, const Json& j, ReadContext& ctx)> read;
};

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

}  // namespace engine::scene
