/*
 * Writes the stored best score, after the prefix, into a label once at start; an unset label is
 * skipped, and a missing record reads as 0.
 */
#include "game/BestScoreLabel.h"

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"

namespace rebound {

void BestScoreLabel::onStart() {
  if (label) label->setText(prefix + std::to_string(engine::persistentStore().getInt(GameController::Bestscore, 0)));
}

void BestScoreLabel::describe(engine::scene::TypeBuilder<BestScoreLabel>& t) {
  t.field("label", &BestScoreLabel::label);
  t.field("prefix", &BestScoreLabel::prefix);
}

}  // namespace rebound
