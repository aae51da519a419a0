/*
 * Turns controller documents into shared, immutable controllers, from text, from an asset file or
 * from a value in a scene file. Each route fills a fresh object through readControllerDocument and
 * makes it const on success. Assets go through a cache, so animators naming the same file share
 * one controller.
 */
#include "platform/anim/AnimatorController.h"

#include <filesystem>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

// Linear search; if two parameters had the same hash, the first would be found.
int AnimatorController::findParameter(int hash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

Result<std::shared_ptr<const AnimatorController>> readAnimatorController(std::string_view text,
                                                                         const std::string& label) {
  Result<scene::Json> parsed = scene::parseDocument(text, label);
  if (!parsed) return parsed.fault();
  // Behaviour fields are plain values; an empty scene answers any reference with a clear fault.
  Scene nothing("controller", -1);
  scene::ReadContext ctx(&nothing);
  auto controller = std::make_shared<AnimatorController>();
  // Deferred work is resolved only once the document has been read, and while `nothing` still
  // exists.
  if (!scene::readControllerDocument(*parsed, *controller, ctx) || !ctx.resolveDeferred()) return ctx.fault(label);
  return std::shared_ptr<const AnimatorController>(std::move(controller));
}

Result<std::shared_ptr<const AnimatorController>> loadAnimatorController(const std::string& assetPath) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> loaded;
  std::optional<std::filesystem::path> file = assets::find(assetPath);
  if (!file) return Fault(assetPath + ": no such asset");
  // Keyed by the file found, not by the path asked for. Entries are never dropped, so a file
  // changed later is not read again.
  if (auto it = loaded.find(file->string()); it != loaded.end()) return it->second;
  Result<std::string> text = assets::readFile(*file);
  if (!text) return Fault(scene::displayPath(assetPath) + ": " + text.fault().message());
  auto controller = readAnimatorController(*text, scene::displayPath(assetPath));
  // Only successes are kept; a failed load is tried afresh at the next call.
  if (controller) loaded[file->string()] = *controller;
  return controller;
}

}  // namespace engine

namespace engine::scene {

bool ValueCodec<std::shared_ptr<const AnimatorController>>::read(const Json& j,
                                                                 std::shared_ptr<const AnimatorController>& out,
                                                                 ReadContext& ctx) {
  // Null means no controller, a string names an asset shared through the cache, and an object is
  // an inline document that gets a controller of its own.
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (j.is_string()) {
    std::string path;
    if (!readAssetPath(j, path, "a controller path", ctx)) return false;
    Result<std::shared_ptr<const AnimatorController>> loaded = loadAnimatorController(path);
    if (!loaded) return ctx.fail(loaded.fault().message());
    out = *std::move(loaded);
    return true;
  }
  if (!j.is_object()) return ctx.expected("a controller (an asset path or a controller document)", j);
  auto controller = std::make_shared<AnimatorController>();
  // Uses the caller's context and leaves deferred work to it. `out` is assigned only on success,
  // so a fault keeps its old value.
  if (!readControllerDocument(j, *controller, ctx)) return false;
  out = std::move(controller);
  return true;
}

}  // namespace engine::scene
