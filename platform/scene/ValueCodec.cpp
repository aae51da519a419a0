/*
 * Reads JSON values into C++ values: rows of numbers, colours, asset paths, enums, registered
 * structs, object references and event listeners. A reader that fails records the fault in the
 * ReadContext and returns false, which callers pass on at once. Enums and structs go through two
 * registries keyed by C++ type, which have to be filled before their names are read. References
 * need the finished scene, so readListeners() checks the form of a listener now and defers the
 * rest, where resolveReference() finds the target and readArgument() converts the argument.
 */
#include "platform/scene/ValueCodec.h"

#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"

namespace engine::scene {

// `out` needs room for maxCount floats. A shorter array leaves the remaining ones as they were,
// and a bad element leaves those before it already written.
bool readFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, const char* what,
                ReadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return ctx.expected(what, j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    ReadContext::Step step(ctx, i);
    if (!ValueCodec<float>::read(j[i], out[i], ctx)) return false;
  }
  return true;
}

bool readAssetPath(const Json& j, std::string& out, std::string_view what, ReadContext& ctx) {
  if (!j.is_string()) return ctx.expected(what, j);
  if (Fault outside = assets::outsideRoots(j.get_ref<const std::string&>())) return ctx.fail(outside.message());
  out = j.get<std::string>();
  return true;
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ValueCodec<Color>::read(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float channels[4] = {0, 0, 0, 1};
      bool ok = true;
      // Each step takes two digits: "#FF8000" gives 255/255, 128/255 and 0/255, and alpha keeps
      // the 1 set above. The length test leaves 7 or 9 characters, so s[i + 1] exists and k
      // indexes at most channel 3.
      for (std::size_t i = 1, k = 0; i + 1 < s.size() + 1 && i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
      }
    }
    return ctx.expected("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", j);
  }
  // Three numbers do not touch alpha, so it is made opaque first. readFloats() then writes through
  // &out.r, which relies on Color holding r, g, b and a as consecutive floats in that order.
  out.a = 1;
  return readFloats(j, &out.r, 3, 4, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", ctx);
}

// A static inside the function is built on the first call, so registration works even while other
// globals are being initialised.
std::unordered_map<std::type_index, EnumNames>& enumRegistry() {
  static std::unordered_map<std::type_index, EnumNames> registry;
  return registry;
}

// An enum without registered names accepts whichever int the codec reads but no string. With
// names, a number must match one of their values; `out` is written just on success.
bool readEnum(const Json& j, int& out, const std::type_info& type, ReadContext& ctx) {
  auto it = enumRegistry().find(std::type_index(type));
  const EnumNames* names = it == enumRegistry().end() ? nullptr : &it->second;
  std::string typeName = names ? names->type : simpleTypeName(type);
  if (j.is_string()) {
    if (names)
      for (const auto& [name, value] : names->values)
        if (name == j.get<std::string>()) {
          out = value;
          return true;
        }
    return ctx.fail(describeJson(j) + " is not a value of " + typeName);
  }
  int v = 0;
  if (!ValueCodec<int>::read(j, v, ctx)) return false;
  if (names) {
    bool known = false;
    for (const auto& entry : names->values) known = known || entry.second == v;
    if (!known) return ctx.fail(std::to_string(v) + " is not a value of " + typeName);
  }
  out = v;
  return true;
}

// "/Canvas/Button:Image" is split into the path "Canvas/Button" and the type "Image". Without a
// type the component stays null and the object itself is meant. The context must have a scene, as
// it is used without a test for null.
std::optional<ReferenceTarget> resolveReference(const std::string& text, ReadContext& ctx) {
  std::string_view path = text;
  std::string_view typeName;
  if (auto colon = path.rfind(':'); colon != std::string_view::npos) {
    typeName = path.substr(colon + 1);
    path = path.substr(0, colon);
  }
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  SceneObject* object = ctx.scene()->find(path);
  if (!object) {
    ctx.fail("no object at '" + std::string(text) + "'");
    return std::nullopt;
  }
  ReferenceTarget target{object, nullptr};
  if (!typeName.empty()) {
    for (std::size_t i = 0; i < object->componentCount() && !target.component; ++i) {
      Component* c = object->component(i);
      // Goes up through the base types, so the name of a base finds a derived component; the first
      // match in component order wins.
      for (const ComponentType* t = &c->type(); t && !target.component; t = t->base)
        if (t->name == typeName) target.component = c;
    }
    if (!target.component) {
      ctx.fail("no component " + std::string(typeName) + " on '" + std::string(path) + "'");
      return std::nullopt;
    }
  }
  return target;
}

namespace {
bool readArgument(const Json& j, ArgumentKind kind, SceneArgument& out, ReadContext& ctx) {
  switch (kind) {
    case ArgumentKind::None:
      return ctx.fail("the method takes no argument");
    case ArgumentKind::Bool: {
      bool b = false;
      if (!ValueCodec<bool>::read(j, b, ctx)) return false;
      out = b;
      return true;
    }
    case ArgumentKind::Int: {
      int i = 0;
      if (!ValueCodec<int>::read(j, i, ctx)) return false;
      out = i;
      return true;
    }
    case ArgumentKind::Float: {
      float f = 0;
      if (!ValueCodec<float>::read(j, f, ctx)) return false;
      out = f;
      return true;
    }
    case ArgumentKind::String: {
      std::string s;
      if (!ValueCodec<std::string>::read(j, s, ctx)) return false;
      out = std::move(s);
      return true;
    }
    case ArgumentKind::Object: {
      if (!j.is_string()) return ctx.expected("a reference (a path string)", j);
      auto found = resolveReference(j.get<std::string>(), ctx);
      if (!found) return false;
      out = Ref<Object>(found->component ? static_cast<Object*>(found->component) : found->object);
      return true;
    }
  }
  return false;
}
}  // namespace

bool readListeners(const Json& j, std::vector<SceneListener>& out, ReadContext& ctx) {
  if (!j.is_array()) return ctx.expected("an array of listeners", j);
  // Sized once, before the loop: the deferred resolvers hold references to these elements, so the
  // vector must live on and not be resized until resolveDeferred() has run.
  out.assign(j.size(), SceneListener{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    ReadContext::Step step(ctx, i);
    const Json& entry = j[i];
    if (!entry.is_object()) return ctx.expected("a listener {\"target\", \"method\", \"argument\"}", entry);
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (it.key() != "target" && it.key() != "method" && it.key() != "argument")
        return ctx.fail("unknown member '" + it.key() + "' of a listener");
    if (!entry.contains("target") || !entry["target"].is_string()) {
      ReadContext::Step s(ctx, "target");
      return ctx.expected("a target path", entry.value("target", Json()));
    }
    if (!entry.contains("method") || !entry["method"].is_string()) {
      ReadContext::Step s(ctx, "method");
      return ctx.expected("a method name", entry.value("method", Json()));
    }
    // An array or object argument is refused by its kind alone, and copying a deeply nested one
    // would recurse as deep as it goes.
    std::optional<Json> argument;
    if (auto a = entry.find("argument"); a != entry.end())
      argument = a->is_array() ? Json::array() : a->is_object() ? Json::object() : *a;
    // Target, method and argument are captured as copies, the listener by reference. A later fault
    // is shown at the listener's own pointer, which defer() keeps.
    ctx.defer([&listener = out[i], target = entry["target"].get<std::string>(),
               method = entry["method"].get<std::string>(), argument = std::move(argument)](ReadContext& c) {
      auto found = resolveReference(target, c);
      if (!found) return false;
      Object* object = found->component ? static_cast<Object*>(found->component) : found->object;
      // For a scene object the receiver may be one of its components, so the receiver is stored
      // and not the object named in the file.
      MethodTarget receiving = findTargetMethod(*object, method);
      const SceneMethod* m = receiving.method;
      if (!m) return c.fail("'" + target + "' has no scene method '" + method + "'");
      listener.target = receiving.receiver;
      listener.method = m;
      if (argument) {
        ReadContext::Step s(c, "argument");
        if (!readArgument(*argument, m->argument, listener.argument, c)) return false;
      }
      return true;
    });
  }
  return true;
}

std::unordered_map<std::type_index, StructType>& structRegistry() {
  static std::unordered_map<std::type_index, StructType> registry;
  return registry;
}

// `record` must point to an object of the C++ type `type`, since the field readers get it as a
// bare void pointer. Fields missing from the document keep their values.
bool readStruct(const Json& j, void* record, const std::type_info& type, ReadContext& ctx) {
  auto it = structRegistry().find(std::type_index(type));
  if (it == structRegistry().end()) return ctx.fail("values of type " + simpleTypeName(type) + " cannot be read");
  if (!j.is_object()) return ctx.expected("an object (" + it->second.name + ")", j);
  for (auto m = j.begin(); m != j.end(); ++m) {
    const StructField* field = nullptr;
    for (const auto& f : it->second.fields)
      if (f.name == m.key()) field = &f;
    ReadContext::Step step(ctx, m.key());
    if (!field) return ctx.fail("unknown field '" + m.key() + "' of " + it->second.name);
    if (!field->read(record, m.value(), ctx)) return false;
  }
  return true;
}

// A type that is not registered is passed over without a fault, unlike in readStruct().
void remapStruct(void* record, const std::type_info& type, const ObjectRemap& r) {
  auto it = structRegistry().find(std::type_index(type));
  if (it == structRegistry().end()) return;
  for (const auto& f : it->second.fields)
    if (f.remap) f.remap(record, r);
}

}  // namespace engine::scene
