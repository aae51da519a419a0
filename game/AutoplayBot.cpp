/*
 * Plays the game by itself through simulated mouse and touch input, and gathers statistics.
 * beforeFrame is the entry point, called ahead of each frame: it notes whether a run has ended,
 * then either steers the craft or taps through the menus. Steering simulates the next moments with
 * the finger down and with it up, and changes over only when that avoids a hit. Pickups and
 * blasted enemies are counted from log lines written during the frame, judged by flags that
 * beforeFrame has set, and report turns the totals into text.
 */
#include "game/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace rebound {

namespace {

constexpr int kFingerId = 0;
constexpr float kHorizon = 1.2f;     // seconds looked ahead
// At this step the look-ahead takes about 36 steps for each choice it tests.
constexpr float kStep = 1.0f / 30;   // of the look-ahead
constexpr int kMenuPause = 45;       // frames the bot looks at a screen before it taps

struct Box {
  Vec2 center, half;
};

// Taking the minimum and maximum of two opposite corners keeps the half size positive even when
// the object is flipped. Corners (10, 40) and (30, 20) give centre (20, 30) and half size (10,
// 10). An object without a rectangle counts as 40 by 40 around its position.
Box boxOf(const SceneObject& o) {
  if (const RectTransform* r = o.rectTransform()) {
    auto c = r->worldCorners();
    Vec2 lo{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, hi{std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  Vec3 p = o.transform().position();
  return {{p.x, p.y}, {20, 20}};
}

bool isPickupName(const std::string& name) { return name.find("Pickup") != std::string::npos; }

}  // namespace

// Puts the bot in front of the current log capture and passes each line on to it. The callback
// holds this, so the bot must stay at one address while installed. The destructor puts the earlier
// capture back, so nested bots must be destroyed in reverse order.
AutoplayBot::AutoplayBot(std::uint64_t seed, bool randomTouches) : random_(seed), randomTouches_(randomTouches) {
  previousLog_ = setLogCapture([this](std::string_view line) {
    noteLogLine(line);
    if (previousLog_) previousLog_(line);
  });
}

AutoplayBot::~AutoplayBot() { setLogCapture(std::move(previousLog_)); }

void AutoplayBot::noteLogLine(std::string_view line) {
  // The craft writes the name of everything it touches; during a run, a pickup touched is taken
  // and an enemy touched while powered is blasted.
  if (!runActiveThisFrame_) return;
  std::string name(line);
  // The pickup test comes first, so a name that fits both counts as a pickup. Pickups count with
  // or without power, enemies only while powered.
  if (isPickupName(name)) ++summary_.pickupsTaken;
  else if (poweredThisFrame_ && name.rfind("Enemy", 0) == 0) ++summary_.enemiesBlasted;
}

// Only presses the button. The next beforeFrame releases it, so the press lasts one frame and the
// game sees down and up separately.
void AutoplayBot::click(Engine& engine, const SceneObject& button) {
  Box b = boxOf(button);
  engine.input().moveMouse(b.center);
  engine.input().pressMouse(0);
  mouseDown_ = true;
}

// Simulates the craft and the enemies over the horizon for one finger state. Without both
// boundaries or without enemies it reports no hit.
bool AutoplayBot::wouldBeHit(PlayerController& player, bool holding) const {
  if (!player.upperboundry || !player.lowerBoundry) return false;
  Box craft = boxOf(player.object());
  float top = boxOf(player.upperboundry->object()).center.y - boxOf(player.upperboundry->object()).half.y;
  float bottom = boxOf(player.lowerBoundry->object()).center.y + boxOf(player.lowerBoundry->object()).half.y;
  Vec3 up = player.transform().up();
  // Holding cuts the speed to a third, and the craft's up direction gives the sign. With speedMain
  // 900 and up.y 1 the craft moves 30 units per step when released and 10 when held.
  float velocity = player.speedMain * (holding ? 1.0f / 3 : 1.0f) * up.y;
  if (enemies_.empty()) return false;
  float y = craft.center.y;
  for (float t = 0; t < kHorizon; t += kStep) {
    y += velocity * kStep;
    // The craft turns back at a boundary. Testing the direction too stops it from flipping again
    // on the next step while it is still past the edge.
    if (y + craft.half.y > top && velocity > 0) velocity = -velocity;
    if (y - craft.half.y < bottom && velocity < 0) velocity = -velocity;
    for (const Enemy& e : enemies_) {
      // Enemies are taken to move only sideways at constant speed, so their height stays as it was
      // measured.
      float x = e.center.x + e.speed * t;
      // A margin keeps the bot from skimming past with no room for error.
      if (std::fabs(x - craft.center.x) < e.half.x + craft.half.x + 10 &&
          std::fabs(e.center.y - y) < e.half.y + craft.half.y + 10)
        return true;
    }
  }
  return false;
}

void AutoplayBot::playRun(Engine& engine, GameController&, PlayerController& player) {
  found_.clear();
  engine.scene().findObjectsByType<EnemyController>(found_);
  // Positions are measured afresh each frame, and wouldBeHit reads this list, so it must be filled
  // before the decision below.
  enemies_.clear();
  for (EnemyController* e : found_) {
    Box b = boxOf(e->object());
    enemies_.push_back({b.center, b.half, e->speed});
  }
  // The current state is kept unless it leads to a hit and the other does not. If both would hit,
  // the bot does not switch.
  bool hold = holding_;
  if (player.powered()) hold = false;  // enemies burst on contact: no need to dodge
  else if (wouldBeHit(player, holding_) && !wouldBeHit(player, !holding_)) hold = !holding_;
  // The generator is drawn from only when random touches are on; otherwise the seed has no effect
  // on the play.
  if (randomTouches_ && random_.range(0, 240) == 0) hold = !hold;
  Vec2 screen = engine.screenSize();
  Vec2 finger{screen.x * 0.5f, screen.y * 0.45f};
  // Touches are sent only when the state changes, and holding_ must match the finger the engine
  // believes is down.
  if (hold && !holding_) engine.input().touchDown(kFingerId, finger);
  if (!hold && holding_) engine.input().touchUp(kFingerId, finger);
  holding_ = hold;
}

void AutoplayBot::useMenus(Engine& engine, GameController& game) {
  // A run can end with the finger still down, so it is lifted before any menu is tapped.
  if (holding_) {
    engine.input().touchUp(kFingerId, engine.screenSize() * 0.5f);
    holding_ = false;
  }
  if (++menuWait_ < kMenuPause) return;
  menuWait_ = 0;
  // The game-over screen is looked at first and wins if both screens are active.
  SceneObject* screen = game.gameoverScreen && game.gameoverScreen->activeInHierarchy() ? game.gameoverScreen.get()
                        : game.MainScreen && game.MainScreen->activeInHierarchy()        ? game.MainScreen.get()
                                                                                          : nullptr;
  if (!screen) return;
  std::vector<ui::Button*> buttons;
  screen->getComponentsInChildren(buttons);
  // On the game-over screen it takes turns: resume, restart, watch an advertisement to continue. A
  // second tap on the same screen (the advertisement was not ready) restarts.
  static constexpr const char* kGameOverChoices[] = {"Resume", "Restart", "WatchAd"};
  std::string wanted = "Play";
  // The number of finished runs picks the first tap: after run 1 it is 1 % 3 = 1, Restart; after
  // run 2 WatchAd; after run 3 Resume.
  if (screen == game.gameoverScreen.get())
    wanted = tapsOnThisScreen_++ > 0 ? "Restart" : kGameOverChoices[summary_.runScores.size() % 3];
  for (ui::Button* b : buttons)
    if (b->isActiveAndEnabled() && b->object().name().find(wanted) != std::string::npos) return click(engine, b->object());
}

void AutoplayBot::beforeFrame(Engine& engine) {
  ++summary_.frames;
  // Done before the early returns, so a press is released even when the tap has left no active
  // scene.
  if (mouseDown_) {
    engine.input().releaseMouse(0);
    mouseDown_ = false;
  }
  if (!engine.scenes().hasActive()) return;
  auto* game = engine.scene().findFirstObjectByType<GameController>();
  auto* player = engine.scene().findFirstObjectByType<PlayerController>();
  if (!game || !player) return;
  // Running in the last frame but not in this one means a run has just ended. The score is taken
  // now, before a menu tap can start another run.
  if (wasRunning_ && !game->GameStarted) {
    summary_.runScores.push_back(game->score);
    tapsOnThisScreen_ = 0;
  }
  wasRunning_ = game->GameStarted;
  // These two flags stay in force while the frame runs, and noteLogLine uses them to judge the
  // lines logged in it.
  runActiveThisFrame_ = game->GameStarted;
  poweredThisFrame_ = player->powered();
  summary_.highestLevel = std::max(summary_.highestLevel, game->level);
  summary_.bestScore = persistentStore().getInt(GameController::Bestscore, 0);
  if (game->GameStarted) playRun(engine, *game, *player);
  else useMenus(engine, *game);
}

// A run still in progress is shown in brackets and not counted among the runs. The best score is
// read from the store again, so it includes changes made since the last beforeFrame.
std::string AutoplayBot::report(Engine& engine) const {
  std::ostringstream out;
  out << "frames: " << summary_.frames << "\nruns: " << summary_.runScores.size() << "\nscores:";
  for (int s : summary_.runScores) out << ' ' << s;
  auto* game = engine.scenes().hasActive() ? engine.scene().findFirstObjectByType<GameController>() : nullptr;
  if (game && game->GameStarted) out << " (running: " << game->score << ")";
  out << "\nbest score: " << persistentStore().getInt(GameController::Bestscore, 0)
      << "\nhighest level: " << summary_.highestLevel << "\npickups taken: " << summary_.pickupsTaken
      << "\nenemies blasted: " << summary_.enemiesBlasted << '\n';
  return out.str();
}

}  // namespace rebound
