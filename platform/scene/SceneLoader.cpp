/*
 * Turns scene documents into live objects of a Scene. readDocument() parses a text, then reads the
 * listed template files, the document's templates, its objects if it is the outermost document,
 * and last resolves the references gathered on the way. readObject() creates an object first and
 * then fills it, recursing into children, so a fault leaves behind what was built before it. The
 * readers share one ReadContext per document and return false after recording a fault in it;
 * TemplateFileReading is shared by the nested documents of one load. Component types must be
 * registered before a load, since their names are looked up in ComponentRegistry.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace engine::scene {
namespace {

// Top-level objects have depth 1, so 64 levels are accepted and a child at depth 65 is refused;
// this bounds the recursion of readObject().
constexpr int kMaxDepth = 64;

// `j` must be an object, because key() throws for the iterator of an array. The step makes the
// pointer end in the unknown member itself.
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

// A missing member counts as success and leaves `out` alone, so callers load it with the default
// beforehand.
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
  // Starts from the rectangle's present values, so members left out of the document keep them; the
  // setters run after the last read, so a fault changes none of them.
  Vec2 anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax(), pivot = rect.pivot();
  Vec2 position = rect.anchoredPosition(), size = rect.sizeDelta();
  float z = rect.anchoredPosition3D().z;
  std::array<float, 4> anchors{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y};
  // Read before anchorMin and anchorMax, which override its halves: anchors [0, 0, 1, 1] with
  // anchorMin [0.5, 0.5] gives a minimum of (0.5, 0.5) and a maximum of (1, 1).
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
    // Handled before the registry is asked, so a registered field called "enabled" cannot be
    // reached from a scene file.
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
    // References are written as a path, with ':' before a component type, so either character in a
    // name would make them ambiguous.
    if (name.find('/') != std::string::npos || name.find(':') != std::string::npos)
      return ctx.fail("an object name may not contain '/' or ':'");
  }
  // Just the root of a template is made by createTemplate(); its descendants have a parent and go
  // through createObject().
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
  // Without a "position" member the position is not written at all, whereas rotation and scale are
  // written back even when unchanged.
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

// Tries `path` as an asset first and falls back to it as an ordinary file path, so both forms can
// be loaded and checked.
Result<std::string> readFileText(const std::string& path) {
  std::filesystem::path file = path;
  if (auto found = assets::find(path)) file = *found;
  Result<std::string> read = assets::readFile(file);
  if (!read) return Fault(displayPath(path) + ": " + read.fault().message());
  return read;
}

// The template files around a document as it is read: `chain` those being read (the scene's own
// first), `joined` those whose templates are in the scene already, so that a file listed twice, or
// by two files, is read once.
struct TemplateFileReading {
  std::vector<std::string> chain, joined;
};

// A scene reads its objects too, a template file only its templates.
Fault readDocument(Scene& scene, std::string_view text, const std::string& label, TemplateFileReading& reading);

// The files of "templateFiles", whose templates join the scene before the document's own; their
// objects, a scene of their own, do not. They are asset files: a path names nothing outside the roots.
bool readTemplateFiles(const Json& doc, Scene& scene, TemplateFileReading& reading, ReadContext& ctx) {
  auto list = doc.find("templateFiles");
  if (list == doc.end()) return true;
  ReadContext::Step step(ctx, "templateFiles");
  std::vector<std::string> files;
  if (!ValueCodec<std::vector<std::string>>::read(*list, files, ctx)) return false;
  // Labels are compared, not the listed paths: displayPath() gives two spellings of one file below
  // the working folder the same label.
  const auto has = [](const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    ReadContext::Step item(ctx, i);
    const std::string label = displayPath(files[i]);
    if (Fault outside = assets::outsideRoots(files[i])) return ctx.fail(outside.message());
    // If A lists B and B lists A, the chain is [A, B] when A turns up again; without this test the
    // reading would not end.
    if (has(reading.chain, label)) return ctx.fail(label + " is listed inside itself");
    // A second read would create the same templates in the scene again.
    if (has(reading.joined, label)) continue;
    const std::optional<std::filesystem::path> found = assets::find(files[i]);
    if (!found) return ctx.fail(label + ": cannot be read");
    Result<std::string> text = assets::readFile(*found);
    if (!text) return ctx.fail(label + ": " + text.fault().message());
    // The inner message already holds its own file and pointer, so the outer one becomes a trail:
    // "Game.json: /templateFiles/0: Dialogs.json: /templates/1: ...".
    if (Fault fault = readDocument(scene, *text, label, reading)) return ctx.fail(fault.message());
    reading.joined.push_back(label);
  }
  return true;
}

// Each document has a ReadContext of its own, so the references of a template file are resolved
// before the templates and objects of the document listing it exist, and cannot point to those.
Fault readDocument(Scene& scene, std::string_view text, const std::string& label, TemplateFileReading& reading) {
  Result<Json> parsed = parseDocument(text, label);
  if (!parsed) return parsed.fault();
  const Json& doc = *parsed;
  ReadContext ctx(&scene);
  ctx.limitNumbers(kLargestSceneNumber);
  if (!doc.is_object()) {
    ctx.expected("a scene object {\"objects\": [...], \"templates\": [...]}", doc);
    return ctx.fault(label);
  }
  // From here on the way out leads through the pop_back() below; a return in between would leave
  // the label behind, and a later listing of the file would be refused as listed inside itself.
  reading.chain.push_back(label);
  const bool isScene = reading.chain.size() == 1;
  // The order matters, and the first failure ends it. Resolving comes last so that a reference may
  // name an object further down in the document.
  bool ok = checkMembers(doc, {"templateFiles", "objects", "templates"}, "a scene", ctx) &&
            readTemplateFiles(doc, scene, reading, ctx) && readObjectList(doc, "templates", scene, true, ctx) &&
            (!isScene || readObjectList(doc, "objects", scene, false, ctx)) && ctx.resolveDeferred();
  reading.chain.pop_back();
  if (!ok) return ctx.fault(label);
  return {};
}

}  // namespace

// A file at /work/assets/scenes/Game.json is shown as assets/scenes/Game.json when the program
// runs in /work; an error, or a result that starts with "..", gives the file's path as it is.
std::string displayPath(const std::string& path) {
  std::filesystem::path file = path;
  if (auto found = assets::find(path)) file = *found;
  std::error_code ec;
  auto relative = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
  if (!ec && !relative.empty() && relative.native().rfind("..", 0) != 0) return relative.string();
  return file.string();
}

Fault loadSceneText(Scene& scene, std::string_view text, const std::string& label) {
  TemplateFileReading reading;
  return readDocument(scene, text, label, reading);
}

Fault loadSceneFile(Scene& scene, const std::string& path) {
  Result<std::string> text = readFileText(path);
  if (!text) return text.fault();
  return loadSceneText(scene, *text, displayPath(path));
}

Result<std::vector<BuildEntry>> readBuildList(const std::string& assetPath) {
  Result<std::string> text = readFileText(assetPath);
  if (!text) return text.fault();
  std::string label = displayPath(assetPath);
  Result<Json> parsed = parseDocument(*text, label);
  if (!parsed) return parsed.fault();
  const Json& doc = *parsed;
  // No scene is needed: the list holds names, and nothing here is deferred or resolved against a
  // scene.
  ReadContext ctx(nullptr);
  std::vector<std::string> names;
  // contains() must come before the read below, as operator[] on a const Json has no defined
  // result for a missing key.
  if (!doc.is_object() || !doc.contains("scenes")) {
    ctx.expected("{\"scenes\": [names...]}", doc);
    return ctx.fault(label);
  }
  if (!checkMembers(doc, {"scenes"}, "a build list", ctx)) return ctx.fault(label);
  {
    ReadContext::Step step(ctx, "scenes");
    if (!ValueCodec<std::vector<std::string>>::read(doc["scenes"], names, ctx)) return ctx.fault(label);
    for (std::size_t i = 0; i < names.size(); ++i) {
      ReadContext::Step item(ctx, i);
      if (Fault outside = assets::outsideRoots(sceneFileOf(names[i]))) {
        ctx.fail(outside.message());
        return ctx.fault(label);
      }
    }
  }
  std::vector<BuildEntry> list;
  for (std::size_t i = 0; i < names.size(); ++i)
    list.push_back({static_cast<int>(i), names[i], sceneFileOf(names[i])});
  return list;
}

// A faulty build list leaves the engine unchanged. The scene files themselves are opened when the
// builder is called; a fault then is logged and reported as false.
Fault installSceneFiles(Engine& engine) {
  Result<std::vector<BuildEntry>> list = readBuildList();
  if (!list) return list.fault();
  engine.scenes().setBuildList(*std::move(list));
  engine.scenes().setBuilder([](Scene& scene, const BuildEntry& entry) {
    if (Fault fault = loadSceneFile(scene, entry.file)) {
      log(fault.message());
      return false;
    }
    return true;
  });
  return {};
}

// Loads into a throwaway scene, which is put into its building state first as loadSceneText()
// expects. Components are really created and references resolved, so component types have to be
// registered here too.
Fault checkSceneFile(const std::string& path) {
  Scene scratch("check", -1);
  scratch.beginBuilding();
  return loadSceneFile(scratch, path);
}

}  // namespace engine::scene
