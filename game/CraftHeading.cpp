/*
 * Chooses between two pictures of the craft by the sign of the player's speed, in the late update.
 */
#include "game/CraftHeading.h"

#include "game/PlayerController.h"
#include "platform/scene/Registry.h"

namespace rebound {

void CraftHeading::onLateUpdate() {
  if (!player || !image) return;
  // Standing still, it keeps the way it last flew.
  if (player->speedMain == 0) return;
  const engine::ui::Sprite& wanted = player->speedMain > 0 ? forward : turned;
  // A speed of 1200 wants `forward`, -1200 wants `turned`; the image is touched only when the
  // wanted sprite differs from the current one.
  if (!(image->sprite() == wanted)) image->setSprite(wanted);
}

void CraftHeading::describe(engine::scene::TypeBuilder<CraftHeading>& t) {
  t.field("player", &CraftHeading::player);
  t.field("image", &CraftHeading::image);
  t.field("forward", &CraftHeading::forward);
  t.field("turned", &CraftHeading::turned);
}

}  // namespace rebound
