// The toolkit's gallery: a level menu of demonstration scenes, each showing a feature at work.
// Escape goes back through each scene's own way back (its title bar's, set in the scene); here it
// quits from the menu (not in the browser, where a page does not quit), and leaves the game (which
// knows nothing of the gallery) for the menu, as the Back button laid over the game does.
#include "apps/AllComponents.h"
#include "apps/GalleryReturn.h"
#include "platform/app/App.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  engine::AppDefinition app;
  app.program = "gallery";
  app.title = "DeziDUzadu Gallery";
  app.summary =
      "The DeziDUzadu toolkit's gallery: pick a demonstration scene from the menu; every scene has a\n"
      "way back, and Escape takes it (on the menu, Escape quits). --scene NAME opens one directly\n"
      "(with --headless and --screenshot FILE to picture it).";
  app.defaultScene = "MainMenue";
  app.defaultHeadlessFrames = 120;
  // Before the first scene, which may be the game (--scene Game).
  app.onScenesInstalled = layGalleryReturnOverGame;
  // The scenes lay themselves out for the window's shape, upright or turned.
  app.fillWindow = true;
  app.beforeFrame = [](engine::Engine& engine) {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) return;
    if (engine.scene().name() == "MainMenue") engine.requestQuit();
    else if (engine.scene().name() == "Game") engine.scenes().loadScene("MainMenue");
  };
  return engine::runApp(argc, argv, app);
}
