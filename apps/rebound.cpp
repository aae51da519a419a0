// Rebound: the arcade game. With a display it opens a window; headless, the autoplay bot plays.
#include <cstdio>
#include <memory>

#include "apps/AllComponents.h"
#include "apps/RunLog.h"
#include "game/AutoplayBot.h"
#include "game/GameController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/App.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"

using rebound::AutoplayBot;
using rebound::GameController;

namespace {

// What the game's program keeps between frames. Its definition's functions share it, and the
// running program keeps those for as long as it runs (in the browser, long after main returned).
struct GameSession {
  std::unique_ptr<AutoplayBot> bot;
  RunLog runLog;
};

}  // namespace

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  auto session = std::make_shared<GameSession>();
  engine::AppDefinition app;
  app.program = "rebound";
  app.title = "Rebound";
  app.summary =
      "Rebound, a one-screen arcade game: hold the screen to slow the craft down, bounce to score,\n"
      "dodge the enemies. Headless, the autoplay bot plays and a summary is printed at the end.";
  app.defaultScene = "Game";
  app.defaultHeadlessFrames = 3600;
  app.fillWindow = true;  // the playfield and its background reach every edge of a phone
  app.onStart = [session](engine::Engine& engine, const engine::AppOptions& options) {
    // Copies playing at once on one folder each keep their best: the store keeps the highest.
    engine.store().keepHighest(GameController::Bestscore);
    session->runLog.start(engine);
    if (options.headless) session->bot = std::make_unique<AutoplayBot>(*options.seed);
    // A person at the window closes advertisements with their close button.
    else engine::ads::AdNetwork::current().setUser({engine::ads::UserBehaviour::None, 0});
  };
  app.beforeFrame = [session](engine::Engine& engine) {
    session->runLog.observe(engine);
    if (session->bot) return session->bot->beforeFrame(engine);
#ifndef __EMSCRIPTEN__
    // Escape leaves the game from its main screen (during a run it pauses). A page is left by
    // the browser's own means: there, the program never ends.
    auto* game = engine.scene().findFirstObjectByType<GameController>();
    bool onMainScreen = game && game->MainScreen && game->MainScreen->activeInHierarchy();
    if (onMainScreen && engine::Input::getKeyDown(engine::KeyCode::Escape)) engine.requestQuit();
#endif
  };
  app.onFinish = [session](engine::Engine& engine, const engine::AppOptions& options) {
    // A replay feeds the recorded input, not the bot's: the bot has nothing to report.
    if (session->bot && !options.replay) std::fputs(session->bot->report(engine).c_str(), stdout);
    return 0;
  };
  return engine::runApp(argc, argv, app);
}
