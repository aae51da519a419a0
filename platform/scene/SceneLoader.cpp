#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace engine::scene {
namespace {

constexpr int kMaxDepth = 64;

bool checkMembers(const Json& j, std::initializer_list<std::string_view> allowed, const char* what, ReadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (auto a : allowed) known = known || it.key() == a;
    if (!known) {
      ReadContext::Step step(ctx, it.key());
      return ctx.fail(std::string("unknown member '") + it.key() + "' of " + what);
    }
  }
  return true;
}

template <class T>
bool readMember(const Json& j, std::string_view key, T& out, ReadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  ReadContext::Step step(ctx, key);
  return ValueCodec<T>::read(*it, out, ctx);
}

bool readRect(const Json& j, RectTransform& rect, ReadContext& ctx) {
  if (!j.is_object()) return ctx.expected("an object of rectangle values", j);
  if (!checkMembers(j, {"anchorMin", "anchorMax", "anchors", "pivot", "anchoredPosition", "sizeDelta", "z"}, "a rectangle", ctx))
    return false;
  Vec2 anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax(), pivot = rect.pivot();
  Vec2 position = rect.anchoredPosition(), size = rect.sizeDelta();
  float z = rect.anchoredPosition3D().z;
  std::array<float, 4> anchors{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y};
  if (!readMember(j, "anchors", anchors, ctx)) return false;
  anchorMin = {anchors[0], anchors[1]};
  anchorMax = {anchors[2], anchors[3]};
  if (!readMember(j, "anchorMin", anchorMin, ctx) || !readMember(j, "anchorMax", anchorMax, ctx) ||
      !readMember(j, "pivot", pivot, ctx) || !readMember(j, "anchoredPosition", position, ctx) ||
      !readMember(j, "sizeDelta", size, ctx) || !readMember(j, "z", z, ctx))
    return false;
  rect.setAnchors(anchorMin, anchorMax);
  rect.setPivot(pivot);
  rect.setAnchoredPosition3D({position.x, position.y, z});
  rect.setSizeDelta(size);
  return true;
}

bool readComponent(const Json& j, SceneObject& object, ReadContext& ctx) {
  if (!j.is_object()) return ctx.expected("a component object", j);
  auto type = j.find("type");
  if (type == j.end() || !type->is_string()) {
    ReadContext::Step step(ctx, "type");
    return ctx.expected("a component type name", type == j.end() ? Json() : *type);
  }
  const auto& registry = ComponentRegistry::instance();
  const ComponentType* t = registry.find(type->get<std::string>());
  if (!t) {
    ReadContext::Step step(ctx, "type");
    return ctx.fail("unknown component type '" + type->get<std::string>() + "'");
  }
  if (!t->create) {
    ReadContext::Step step(ctx, "type");
    return ctx.fail("component type '" + t->name + "' cannot be placed in a scene");
  }
  Component& c = object.addComponent(*t);
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    ReadContext::Step step(ctx, it.key());
    if (it.key() == "enabled") {
      bool enabled = true;
      if (!ValueCodec<bool>::read(it.value(), enabled, ctx)) return false;
      c.setEnabled(enabled);
      continue;
    }
    const FieldReader* field = registry.findField(*t, it.key());
    if (!field) return ctx.fail("unknown field '" + it.key() + "' of " + t->name);
    if (!field->read(c, it.value(), ctx)) return false;
  }
  return true;
}

bool readObject(const Json& j, Scene& scene, SceneObject* parent, bool isTemplate, int depth, ReadContext& ctx) {
  if (depth > kMaxDepth) return ctx.fail("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
  if (!j.is_object()) return ctx.expected("an object", j);
  if (!checkMembers(j, {"name", "tag", "active", "position", "rotation", "scale", "rect", "components", "children"},
                    "an object", ctx))
    return false;
  std::string name;
  auto n = j.find("name");
  if (n == j.end()) return ctx.fail("an object needs a \"name\"");
  {
    ReadContext::Step step(ctx, "name");
    if (!ValueCodec<std::string>::read(*n, name, ctx)) return false;
    if (name.find('/') != std::string::npos || name.find(':') != std::string::npos)
      return ctx.fail("an object name may not contain '/' or ':'");
  }
  SceneObject& o = isTemplate && !parent ? scene.createTemplate(name) : scene.createObject(name, parent);
  std::string tag = o.tag();
  bool active = true;
  if (!readMember(j, "tag", tag, ctx) || !readMember(j, "active", active, ctx)) return false;
  o.setTag(tag);
  o.setActive(active);
  if (auto r = j.find("rect"); r != j.end()) {
    ReadContext::Step step(ctx, "rect");
    if (!readRect(*r, o.makeRect(), ctx)) return false;
  }
  Vec3 position = o.transform().localPosition(), scale = o.transform().localScale();
  Quat rotation = o.transform().localRotation();
  if (!readMember(j, "position", position, ctx) || !readMember(j, "rotation", rotation, ctx) ||
      !readMember(j, "scale", scale, ctx))
    return false;
  if (j.contains("position")) o.transform().setLocalPosition(position);
  o.transform().setLocalRotation(rotation);
  o.transform().setLocalScale(scale);
  if (auto cs = j.find("components"); cs != j.end()) {
    ReadContext::Step step(ctx, "components");
    if (!cs->is_array()) return ctx.expected("an array of components", *cs);
    for (std::size_t i = 0; i < cs->size(); ++i) {
      ReadContext::Step item(ctx, i);
      if (!readComponent((*cs)[i], o, ctx)) return false;
    }
  }
  if (auto ch = j.find("children"); ch != j.end()) {
    ReadContext::Step step(ctx, "children");
    if (!ch->is_array()) return ctx.expected("an array of objects", *ch);
    for (std::size_t i = 0; i < ch->size(); ++i) {
      ReadContext::Step item(ctx, i);
      if (!readObject((*ch)[i], scene, &o, isTemplate, depth + 1, ctx)) return false;
    }
  }
  return true;
}

bool readObjectList(const Json& doc, std::string_view key, Scene& scene, bool isTemplate, ReadContext& ctx) {
  auto list = doc.find(key);
  if (list == doc.end()) return true;
  ReadContext::Step step(ctx, key);
  if (!list->is_array()) return ctx.expected("an array of objects", *list);
  for (std::size_t i = 0; i < list->size(); ++i) {
    ReadContext::Step item(ctx, i);
    if (!readObject((*list)[i], scene, nullptr, isTemplate, 1, ctx)) return false;
  }
  return true;
}

std::string sceneFileOf(const std::string& name) { return "scenes/" + name + ".json"; }

std::optional<std::string> readFileText(const std::string& path, std::string& text) {
  std::filesystem::path file = path;
  if (auto found = assets::find(path)) file = *found;
  std::string problem;
  std::optional<std::string> read = assets::readFile(file, problem);
  if (!read) return displayPath(path) + ": " + problem;
  text = std::move(*read);
  return std::nullopt;
}

// The document of `label`, with `chain` the files that are being read around it (the scene's own
// first): a scene reads its objects too, a template file only its templates.
std::optional<std::string> readDocument(Scene& scene, std::string_view text, const std::string& label,
                                        std::vector<std::string>& chain);

// The files of "templateFiles", whose templates join the scene before the document's own; their
// objects, a scene of their own, do not.
bool readTemplateFiles(const Json& doc, Scene& scene, std::vector<std::string>& chain, ReadContext& ctx) {
  auto list = doc.find("templateFiles");
  if (list == doc.end()) return true;
  ReadContext::Step step(ctx, "templateFiles");
  std::vector<std::string> files;
  if (!ValueCodec<std::vector<std::string>>::read(*list, files, ctx)) return false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    ReadContext::Step item(ctx, i);
    const std::string label = displayPath(files[i]);
    if (auto outside = assets::outsideRoots(files[i])) return ctx.fail(*outside);
    if (std::find(chain.begin(), chain.end(), label) != chain.end())
      return ctx.fail(label + " is listed inside itself");
    std::string text;
    if (auto fault = readFileText(files[i], text)) return ctx.fail(*fault);
    if (auto fault = readDocument(scene, text, label, chain)) return ctx.fail(*fault);
  }
  return true;
}

std::optional<std::string> readDocument(Scene& scene, std::string_view text, const std::string& label,
                                        std::vector<std::string>& chain) {
  std::string fault;
  std::optional<Json> parsed = parseDocument(text, label, fault);
  if (!parsed) return fault;
  const Json& doc = *parsed;
  ReadContext ctx(&scene);
  ctx.limitNumbers(kLargestSceneNumber);
  if (!doc.is_object()) {
    ctx.expected("a scene object {\"objects\": [...], \"templates\": [...]}", doc);
    return label + ": " + ctx.error();
  }
  chain.push_back(label);
  const bool isScene = chain.size() == 1;
  bool ok = checkMembers(doc, {"templateFiles", "objects", "templates"}, "a scene", ctx) &&
            readTemplateFiles(doc, scene, chain, ctx) && readObjectList(doc, "templates", scene, true, ctx) &&
            (!isScene || readObjectList(doc, "objects", scene, false, ctx)) && ctx.resolveDeferred();
  chain.pop_back();
  if (!ok) return label + ": " + ctx.error();
  return std::nullopt;
}

}  // namespace

std::string displayPath(const std::string& path) {
  std::filesystem::path file = path;
  if (auto found = assets::find(path)) file = *found;
  std::error_code ec;
  auto relative = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
  if (!ec && !relative.empty() && relative.native().rfind("..", 0) != 0) return relative.string();
  return file.string();
}

std::optional<std::string> loadSceneText(Scene& scene, std::string_view text, const std::string& label) {
  std::vector<std::string> chain;
  return readDocument(scene, text, label, chain);
}

std::optional<std::string> loadSceneFile(Scene& scene, const std::string& path) {
  std::string text;
  if (auto fault = readFileText(path, text)) return fault;
  return loadSceneText(scene, text, displayPath(path));
}

std::optional<std::string> readBuildList(std::vector<BuildEntry>& out, const std::string& assetPath) {
  std::string text;
  if (auto fault = readFileText(assetPath, text)) return fault;
  std::string label = displayPath(assetPath);
  std::string fault;
  std::optional<Json> parsed = parseDocument(text, label, fault);
  if (!parsed) return fault;
  const Json& doc = *parsed;
  ReadContext ctx(nullptr);
  std::vector<std::string> names;
  if (!doc.is_object() || !doc.contains("scenes")) {
    ctx.expected("{\"scenes\": [names...]}", doc);
    return label + ": " + ctx.error();
  }
  if (!checkMembers(doc, {"scenes"}, "a build list", ctx)) return label + ": " + ctx.error();
  {
    ReadContext::Step step(ctx, "scenes");
    if (!ValueCodec<std::vector<std::string>>::read(doc["scenes"], names, ctx)) return label + ": " + ctx.error();
    for (std::size_t i = 0; i < names.size(); ++i) {
      ReadContext::Step item(ctx, i);
      if (auto outside = assets::outsideRoots(sceneFileOf(names[i]))) {
        ctx.fail(*outside);
        return label + ": " + ctx.error();
      }
    }
  }
  out.clear();
  for (std::size_t i = 0; i < names.size(); ++i)
    out.push_back({static_cast<int>(i), names[i], sceneFileOf(names[i])});
  return std::nullopt;
}

std::optional<std::string> installSceneFiles(Engine& engine) {
  std::vector<BuildEntry> list;
  auto fault = readBuildList(list);
  if (fault) return fault;
  engine.scenes().setBuildList(std::move(list));
  engine.scenes().setBuilder([](Scene& scene, const BuildEntry& entry) {
    if (auto problem = loadSceneFile(scene, entry.file)) {
      log(*problem);
      return false;
    }
    return true;
  });
  return std::nullopt;
}

std::optional<std::string> checkSceneFile(const std::string& path) {
  Scene scratch("check", -1);
  scratch.beginBuilding();
  return loadSceneFile(scratch, path);
}

}  // namespace engine::scene
