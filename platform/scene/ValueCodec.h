// Reading field values from scene files, and pointing copied references at copies.
//
// ValueCodec<T>::read(json, value, ctx) reads one value or records a fault in ctx;
// ValueCodec<T>::remap(value, remap) points references inside a copied subtree at the copy.
// Other layers add codecs for their own value types (pictures, sounds, fonts) by
// specialising ValueCodec next to those types.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/CodecDeclarations.h"
#include "platform/scene/ReadContext.h"

namespace engine::scene {


template <class T>
concept Remappable = requires(T& v, const ObjectRemap& r) { ValueCodec<T>::remap(v, r); };

template <class T>
void remapValue(T& value, const ObjectRemap& remap) {
  if constexpr (Remappable<T>) ValueCodec<T>::remap(value, remap);
}

// --- numbers, text, flags --------------------------------------------------------------------

template <>
struct ValueCodec<bool> {
  [[nodiscard]] static bool read(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) return ctx.expected("true or false", j);
    out = j.get<bool>();
    return true;
  }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  [[nodiscard]] static bool read(const Json& j, T& out, ReadContext& ctx) {
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (d != std::floor(d)) return ctx.expected("a whole number", j);
    } else if (!j.is_number_integer() && !j.is_number_unsigned()) {
      return ctx.expected("a whole number", j);
    }
    long double v = j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                           : static_cast<long double>(j.get<double>());
    // is_number_integer() holds for unsigned numbers too, which int64 would wrap above 2^63.
    if (j.is_number_integer() && !j.is_number_unsigned()) v = static_cast<long double>(j.get<std::int64_t>());
    if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
        v > static_cast<long double>(std::numeric_limits<T>::max()) || !ctx.withinLimit(static_cast<double>(v)))
      return ctx.outOfRange(j, static_cast<double>(std::numeric_limits<T>::min()),
                            static_cast<double>(std::numeric_limits<T>::max()));
    out = static_cast<T>(v);
    return true;
  }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  [[nodiscard]] static bool read(const Json& j, T& out, ReadContext& ctx) {
    if (!j.is_number()) return ctx.expected("a number", j);
    double d = j.get<double>();
    if (!std::isfinite(static_cast<T>(d)) || !ctx.withinLimit(d))
      return ctx.outOfRange(j, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    out = static_cast<T>(d);
    return true;
  }
};

template <>
struct ValueCodec<std::string> {
  [[nodiscard]] static bool read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) return ctx.expected("a string", j);
    out = j.get<std::string>();
    return true;
  }
};

// The path of an asset file (`what` says of which kind, for the message): a string that stays
// inside the asset folders.
[[nodiscard]] bool readAssetPath(const Json& j, std::string& out, std::string_view what, ReadContext& ctx);

// --- vectors, colours, rectangles ------------------------------------------------------------

[[nodiscard]] bool readFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, const char* what,
                              ReadContext& ctx);

template <>
struct ValueCodec<Vec2> {
  [[nodiscard]] static bool read(const Json& j, Vec2& out, ReadContext& ctx) {
    return readFloats(j, &out.x, 2, 2, "an array of 2 numbers", ctx);
  }
};
template <>
struct ValueCodec<Vec3> {
  [[nodiscard]] static bool read(const Json& j, Vec3& out, ReadContext& ctx) {
    out = {};
    return readFloats(j, &out.x, 2, 3, "an array of 2 or 3 numbers", ctx);
  }
};
template <>
struct ValueCodec<Rect> {
  [[nodiscard]] static bool read(const Json& j, Rect& out, ReadContext& ctx) {
    return readFloats(j, &out.x, 4, 4, "an array of 4 numbers (x, y, width, height)", ctx);
  }
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct ValueCodec<Color> {
  [[nodiscard]] static bool read(const Json& j, Color& out, ReadContext& ctx);
};
// Euler angles in degrees.
template <>
struct ValueCodec<Quat> {
  [[nodiscard]] static bool read(const Json& j, Quat& out, ReadContext& ctx) {
    Vec3 e;
    if (!ValueCodec<Vec3>::read(j, e, ctx)) return false;
    out = Quat::euler(e);
    return true;
  }
};

// --- enumerations: by number or by name -------------------------------------------------------

struct EnumNames {
  std::string type;
  std::vector<std::pair<std::string, int>> values;
};
std::unordered_map<std::type_index, EnumNames>& enumRegistry();

// The names scene files may give the values of E; a library's registration call registers those
// of its enumerations.
template <class E>
void registerEnum(std::string type, std::vector<std::pair<std::string, int>> values) {
  enumRegistry()[std::type_index(typeid(E))] = {std::move(type), std::move(values)};
}
[[nodiscard]] bool readEnum(const Json& j, int& out, const std::type_info& type, ReadContext& ctx);

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  [[nodiscard]] static bool read(const Json& j, E& out, ReadContext& ctx) {
    int v = 0;
    if (!readEnum(j, v, typeid(E), ctx)) return false;
    out = static_cast<E>(v);
    return true;
  }
};

// --- containers -------------------------------------------------------------------------------

template <class T>
struct ValueCodec<std::vector<T>> {
  [[nodiscard]] static bool read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!j.is_array()) return ctx.expected("an array", j);
    out.clear();
    out.resize(j.size());  // sized once: deferred references point into the elements
    for (std::size_t i = 0; i < j.size(); ++i) {
      ReadContext::Step step(ctx, i);
      if (!ValueCodec<T>::read(j[i], out[i], ctx)) return false;
    }
    return true;
  }
  static void remap(std::vector<T>& v, const ObjectRemap& r)
    requires Remappable<T>
  {
    for (auto& e : v) ValueCodec<T>::remap(e, r);
  }
};

template <class T, std::size_t N>
struct ValueCodec<std::array<T, N>> {
  [[nodiscard]] static bool read(const Json& j, std::array<T, N>& out, ReadContext& ctx) {
    if (!j.is_array() || j.size() != N) return ctx.expected("an array of " + std::to_string(N) + " values", j);
    for (std::size_t i = 0; i < N; ++i) {
      ReadContext::Step step(ctx, i);
      if (!ValueCodec<T>::read(j[i], out[i], ctx)) return false;
    }
    return true;
  }
  static void remap(std::array<T, N>& v, const ObjectRemap& r)
    requires Remappable<T>
  {
    for (auto& e : v) ValueCodec<T>::remap(e, r);
  }
};

// --- references ---------------------------------------------------------------------------------

struct ReferenceTarget {
  SceneObject* object = nullptr;
  Component* component = nullptr;  // set when the path names one with ":Type"
};
// "/Canvas/Menu/Title" names a scene object, "$Enemy" a template object; a suffix ":Type"
// names that object's first component of the type. Records a fault and returns nothing when
// the path leads nowhere.
std::optional<ReferenceTarget> resolveReference(const std::string& text, ReadContext& ctx);

template <class T>
T* pickReference(const ReferenceTarget& target) {
  if (target.component) return dynamic_cast<T*>(target.component);
  if constexpr (std::is_base_of_v<T, SceneObject>) {
    return target.object;
  } else {
    for (std::size_t i = 0; i < target.object->componentCount(); ++i)
      if (T* t = dynamic_cast<T*>(target.object->component(i))) return t;
    return nullptr;
  }
}

template <class T>
struct ValueCodec<Ref<T>> {
  [[nodiscard]] static bool read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    out.reset();
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
    if (!j.is_string()) return ctx.expected("a reference (a path string)", j);
    ctx.defer([text = j.get<std::string>(), target = &out](ReadContext& c) {
      auto found = resolveReference(text, c);
      if (!found) return false;
      T* t = pickReference<T>(*found);
      if (!t) return c.fail("'" + text + "' is not a " + simpleTypeName(typeid(T)) + " and has none");
      target->reset(t);
      return true;
    });
    return true;
  }
  static void remap(Ref<T>& v, const ObjectRemap& r) { r.apply(v); }
};

// --- scene events: [{"target": "/Path[:Type]", "method": "Name", "argument": value}] ----------

[[nodiscard]] bool readListeners(const Json& j, std::vector<SceneListener>& out, ReadContext& ctx);

template <class... Args>
struct ValueCodec<SceneEvent<Args...>> {
  [[nodiscard]] static bool read(const Json& j, SceneEvent<Args...>& out, ReadContext& ctx) {
    return readListeners(j, out.sceneListeners(), ctx);
  }
  static void remap(SceneEvent<Args...>& v, const ObjectRemap& r) { v.remap(r); }
};

// --- records: plain structs whose fields are registered with registerStruct ---------------------

std::unordered_map<std::type_index, StructType>& structRegistry();
[[nodiscard]] bool readStruct(const Json& j, void* record, const std::type_info& type, ReadContext& ctx);
void remapStruct(void* record, const std::type_info& type, const ObjectRemap& r);

template <class T, class Enable>
struct ValueCodec {
  static_assert(std::is_class_v<T>, "no scene-file reader for this value type");
  [[nodiscard]]
  static bool read(const Json& j, T& out, ReadContext& ctx) { return readStruct(j, &out, typeid(T), ctx); }
  static void remap(T& v, const ObjectRemap& r) { remapStruct(&v, typeid(T), r); }
};

template <class S>
class StructBuilder {
 public:
  explicit StructBuilder(StructType& type) : type_(type) {}
  template <class F, class B>
  StructBuilder& field(std::string name, F B::*member) {
    static_assert(std::is_base_of_v<B, S>);
    StructField f;
    f.name = std::move(name);
    f.read = [member](void* r, const Json& j, ReadContext& ctx) {
      return ValueCodec<F>::read(j, static_cast<S*>(r)->*member, ctx);
    };
    if constexpr (Remappable<F>)
      f.remap = [member](void* r, const ObjectRemap& m) { ValueCodec<F>::remap(static_cast<S*>(r)->*member, m); };
    type_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  StructType& type_;
};

// Makes S readable from scene files by its `static void describe(StructBuilder<S>&)`; a library's
// registration call registers its records. Registering again describes S afresh.
template <class S>
void registerStruct() {
  StructType& type = structRegistry()[std::type_index(typeid(S))];
  type.name = simpleTypeName(typeid(S));
  type.fields.clear();
  StructBuilder<S> builder(type);
  S::describe(builder);
}

}  // namespace engine::scene
