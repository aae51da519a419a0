#include "platform/anim/AnimatorController.h"

#include <filesystem>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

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

std::optional<std::string> readAnimatorController(std::string_view text, const std::string& label,
                                                  AnimatorController& out) {
  std::string fault;
  std::optional<scene::Json> parsed = scene::parseDocument(text, label, fault);
  if (!parsed) return fault;
  const scene::Json& doc = *parsed;
  // Behaviour fields are plain values; an empty scene answers any reference with a clear fault.
  Scene nothing("controller", -1);
  scene::ReadContext ctx(&nothing);
  if (!scene::readControllerDocument(doc, out, ctx) || !ctx.resolveDeferred()) return label + ": " + ctx.error();
  return std::nullopt;
}

std::shared_ptr<const AnimatorController> loadAnimatorController(const std::string& assetPath, std::string* fault) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> loaded;
  std::optional<std::filesystem::path> file = assets::find(assetPath);
  std::string problem;
  if (!file) {
    problem = assetPath + ": no such asset";
  } else if (auto it = loaded.find(file->string()); it != loaded.end()) {
    return it->second;
  } else if (std::optional<std::string> text = assets::readFile(*file, problem); !text) {
    problem = scene::displayPath(assetPath) + ": " + problem;
  } else {
    auto controller = std::make_shared<AnimatorController>();
    if (auto bad = readAnimatorController(*text, scene::displayPath(assetPath), *controller)) {
      problem = *bad;
    } else {
      loaded[file->string()] = controller;
      return controller;
    }
  }
  if (fault) *fault = problem;
  else log(problem);
  return nullptr;
}

}  // namespace engine

namespace engine::scene {

bool ValueCodec<std::shared_ptr<const AnimatorController>>::read(const Json& j,
                                                                 std::shared_ptr<const AnimatorController>& out,
                                                                 ReadContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (j.is_string()) {
    std::string path, fault;
    if (!readAssetPath(j, path, "a controller path", ctx)) return false;
    out = loadAnimatorController(path, &fault);
    return out ? true : ctx.fail(fault);
  }
  if (!j.is_object()) return ctx.expected("a controller (an asset path or a controller document)", j);
  auto controller = std::make_shared<AnimatorController>();
  if (!readControllerDocument(j, *controller, ctx)) return false;
  out = std::move(controller);
  return true;
}

}  // namespace engine::scene
