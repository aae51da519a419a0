// What the player sees of the craft's contacts, beside what the game makes of them: at a bounce
// the boundary flashes, sparks fly off it and the score label pops; a coin taken pops its "+5";
// the crash that ends a run bursts where the craft was and shakes the playfield. It hears the
// craft's contacts after the craft has acted on them, and changes nothing of the game.
#pragma once

#include <vector>

#include "game/FloatingPop.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/scene/Describe.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/Text.h"

namespace rebound {

class GameController;
class PlayerController;

class RunFeedback : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static void describe(engine::scene::TypeBuilder<RunFeedback>& t);
  engine::Ref<GameController> game;
  engine::Ref<engine::ui::Text> scoreLabel;
  engine::Ref<FloatingPop> coinPop;
  engine::Ref<engine::ui::ParticleBurst> sparks;
  std::vector<engine::Ref<engine::ui::ParticleBurst>> crashBursts;
  engine::Ref<engine::SceneObject> shaken;  // the playfield, shaken by a crash
  float shakeSeconds = 0.45f;
  float shakeDistance = 26;

  void onUpdate() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void bounced(engine::SceneObject& boundary);
  void crashed();

  bool runningLastFrame_ = false;
};

}  // namespace rebound
