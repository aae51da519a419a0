// The player's craft: flies along its local up axis, bounces between the two boundaries,
// slows down and grows while the screen is held, and decides the run on its contacts.
#pragma once

#include "game/PlayerAudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"

namespace rebound {

class GameController;

class PlayerController : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static void describe(engine::scene::TypeBuilder<PlayerController>& t);
  float speed = 0;      // this frame's speed along the local up axis
  float speedMain = 0;  // base speed; its sign is the direction
  engine::Ref<engine::ui::Image> upperboundry;
  engine::Ref<engine::ui::Image> lowerBoundry;
  engine::Ref<PlayerAudioController> playerAudio;
  engine::Ref<engine::AudioSource> bgSound;
  engine::Ref<engine::SceneObject> blastObject;
  engine::Ref<engine::SceneObject> PowerOuter;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  engine::Routine PowerUpPlayer();
  bool powered() const { return hasPower; }

 private:
  void MakeBlast(const engine::Transform& pos);
  void play(AudioType cue);
  // The controller, or nothing (logged once) when the scene has none.
  GameController* controller();

  engine::Ref<GameController> gameController;
  bool hasPower = false;
  bool reportedMissingController_ = false;
  bool held_ = false;  // the screen was held last frame
};

}  // namespace rebound
