/*
 * Fills one registry with the engine's UI, animation, audio, physics and rendering components and
 * then with the game's own, so that scene files can name them all.
 */
#include "game/GameComponents.h"

#include "game/AdsController.h"
#include "game/BestScoreLabel.h"
#include "game/Blast.h"
#include "game/CraftHeading.h"
#include "game/Drifter.h"
#include "game/EnemyController.h"
#include "game/FloatingPop.h"
#include "game/GameController.h"
#include "game/GameOverCard.h"
#include "game/MutePreference.h"
#include "game/PauseControl.h"
#include "game/PlayerAudioController.h"
#include "game/PlayerController.h"
#include "game/PowerRingBlink.h"
#include "game/RewardedVideoButton.h"
#include "game/RunFeedback.h"
#include "game/ScoreLine.h"
#include "game/TopBarReveal.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics2d/Physics2dComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiComponents.h"

namespace rebound {

// Game components refer to engine ones, as FloatingPop does to a Text and CraftHeading to an
// Image, so a scene needs both groups in the same registry.
void registerGameComponents(engine::scene::ComponentRegistry& registry) {
  engine::ui::registerUiComponents(registry);
  engine::registerAnimComponents(registry);
  engine::registerAudioComponents(registry);
  engine::registerPhysics2dComponents(registry);
  engine::registerRenderComponents(registry);
  // A new game component needs its header included above and a line here. Nothing but the type is
  // given: the names of its fields and methods stay in its own static describe.
  registry.add<AdsController>();
  registry.add<BestScoreLabel>();
  registry.add<Blast>();
  registry.add<CraftHeading>();
  registry.add<Drifter>();
  registry.add<EnemyController>();
  registry.add<FloatingPop>();
  registry.add<GameController>();
  registry.add<GameOverCard>();
  registry.add<MutePreference>();
  registry.add<PauseControl>();
  registry.add<PlayerAudioController>();
  registry.add<PlayerController>();
  registry.add<PowerRingBlink>();
  registry.add<RewardedVideoButton>();
  registry.add<RunFeedback>();
  registry.add<ScoreLine>();
  registry.add<TopBarReveal>();
}

}  // namespace rebound
