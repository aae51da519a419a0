// Fills the game-over card when it comes up: this run's score beside the best, and a short
// "New best!" moment when the run beat the best that stood when the scene began. The screen
// fades in while the card rises into place over the crash that ended the run; its buttons take
// taps only once it has arrived.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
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
  engine::Ref<engine::ui::CanvasGroup> screenGroup;  // on the game-over screen
  engine::Ref<engine::SceneObject> panel;             // the card itself
  float arrivalSeconds = 0.6f;  // the first quarter of it is the crash's alone
  float riseDistance = 260;

  bool arrived() const { return !screenGroup || screenGroup->blocksRaycasts(); }

  void onStart() override;
  void onUpdate() override;

 private:
  void present();
  void arrive();

  int bestBefore_ = 0;  // a run (with its resumes) lasts until the scene is loaded again
  engine::Vec3 panelRest_;
  bool cardShown_ = false;
};

}  // namespace rebound
