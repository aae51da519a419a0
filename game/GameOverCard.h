// Fills the game-over card when it comes up: this run's score beside the best, and a short
// "New best!" moment when the run beat the best that stood when the scene began.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace rebound {

class GameController;

class GameOverCard : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<GameOverCard>& t);
  engine::Ref<GameController> game;
  engine::Ref<engine::ui::Text> runScoreText;
  engine::Ref<engine::SceneObject> newBest;  // the badge, hidden unless the run beat the best
  float popSeconds = 0.35f;

  void onStart() override;
  void onUpdate() override;

 private:
  void present();

  int bestBefore_ = 0;  // a run (with its resumes) lasts until the scene is loaded again
  bool cardShown_ = false;
};

}  // namespace rebound
