#include "apps/GalleryReturn.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"

void layGalleryReturnOverGame(engine::Engine& engine) {
  engine.scenes().setBuilder([build = engine.scenes().builder()](engine::Scene& scene, const engine::BuildEntry& entry) {
    if (!build || !build(scene, entry)) return false;
    if (entry.name != "Game") return true;
    // Without its way back the game still plays, and Escape still leaves it.
    if (engine::Fault fault = engine::scene::loadSceneFile(scene, "scenes/templates/GalleryReturn.json"))
      engine::log(fault.message());
    return true;
  });
}
