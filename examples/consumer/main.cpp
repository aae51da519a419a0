// A program made with the installed toolkit: its scene mixes the toolkit's components with one of
// its own. Headless it runs its frames and prints how often the beacon flashed.
#include <cstdio>

#include "Beacon.h"
#include "platform/app/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"
#include "ui/text/TextComponents.h"

int main(int argc, char** argv) {
  auto& registry = engine::scene::ComponentRegistry::instance();
  DeziDUzadu::registerUiTextComponents(registry);
  registry.add<consumer::Beacon>();

  // The program's own assets first, then the toolkit's.
  std::vector<std::filesystem::path> roots = engine::assets::roots();
  roots.insert(roots.begin(), CONSUMER_ASSETS);
  engine::assets::setRoots(roots);

  engine::AppDefinition app;
  app.program = "consumer";
  app.summary = "A beacon that flashes twice a second, made with the DeziDUzadu toolkit.";
  app.defaultScene = "Consumer";
  app.defaultHeadlessFrames = 120;
  app.onFinish = [](engine::Engine& engine, const engine::AppOptions&) {
    consumer::Beacon* beacon = engine.scene().findFirstObjectByType<consumer::Beacon>();
    if (!beacon) return 1;
    std::printf("flashes: %d\n", beacon->flashes);
    return beacon->flashes > 0 ? 0 : 1;
  };
  return engine::runApp(argc, argv, app);
}
