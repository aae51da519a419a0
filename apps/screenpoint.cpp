// screenpoint SCENE PATH...: the engine screen point at the middle of each object, one "x y" line
// per path, once the scene has laid itself out. The window tests (tools/e2e) click there.
#include <cstdio>

#include "apps/AllComponents.h"
#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  if (argc < 3) {
    std::fprintf(stderr, "usage: screenpoint SCENE PATH...\n");
    return 2;
  }
  engine::Harness h;
  if (!h.load(argv[1])) {
    std::fprintf(stderr, "screenpoint: %s\n", h.logLines().empty() ? "the scene did not load" : h.logLines().back().c_str());
    return 1;
  }
  h.steps(2);  // layout groups place their children in the first frames
  for (int i = 2; i < argc; ++i) {
    const engine::SceneObject* object = h.scene().find(argv[i]);
    if (!object) {
      std::fprintf(stderr, "screenpoint: no object '%s' in %s\n", argv[i], argv[1]);
      return 1;
    }
    engine::Vec2 p = engine::screenCenterOf(*object);
    std::printf("%.1f %.1f\n", p.x, p.y);
  }
  return 0;
}
