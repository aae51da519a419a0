// Pausing a run: the pause button, Escape (desktop and browser) and the player turning away (the
// window losing focus, the page hidden) pause it; the paused card's button or Escape again
// resumes. A phone turned on its side shows a card asking to turn it upright over the paused
// game. After a pause, and after a run goes on from its game over, a short "ready" beat lets the
// player find the craft before it moves.
//
// Pausing stops the game's clock (time scale 0): the craft, enemies, spawning and tweens all wait,
// so every timing of the game holds in game time. The beat counts real time.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace rebound {

class GameController;

class PauseControl : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<PauseControl>& t);
  engine::Ref<GameController> game;
  engine::Ref<engine::SceneObject> pauseButton;  // shown during a run
  engine::Ref<engine::SceneObject> pausedCard;
  engine::Ref<engine::SceneObject> turnCard;     // shown while a phone lies on its side
  engine::Ref<engine::ui::Text> readyLabel;
  float readySeconds = 0.9f;
  std::string readyText = "READY";
  std::string goText = "GO!";

  void pause();
  void resume();
  bool paused() const { return paused_; }
  bool gettingReady() const { return readyLeft_ > 0; }

  void onUpdate() override;
  void onDestroy() override;

 private:
  bool sideways() const;
  void getReady();
  void showReadyBeat();
  void freeze(bool frozen);

  bool paused_ = false;
  bool frozen_ = false;
  bool wasRunning_ = false;
  bool hadGameOver_ = false;
  float readyLeft_ = 0;
};

}  // namespace rebound
