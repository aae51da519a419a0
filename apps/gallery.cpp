// The toolkit's gallery: a level menu of demonstration scenes, each showing a feature at work.
#include "apps/AllComponents.h"
#include "platform/app/App.h"
#include "platform/scene/Registry.h"

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  engine::AppDefinition app;
  app.program = "gallery";
  app.summary =
      "The DeziDUzadu toolkit's gallery: pick a demonstration scene from the menu; every scene has a\n"
      "way back. --scene NAME opens one directly (with --headless and --screenshot FILE to picture it).";
  app.defaultScene = "MainMenue";
  app.defaultHeadlessFrames = 120;
  return engine::runApp(argc, argv, app);
}
