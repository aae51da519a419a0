/*
 * Hides the bar through its alpha at the start, then fades it in on the first update that finds a
 * run going; a flag makes later updates return at once.
 */
#include "game/TopBarReveal.h"

#include "game/GameController.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void TopBarReveal::onStart() {
  if (bar && game && !game->GameStarted) bar->setAlpha(0);
}

void TopBarReveal::onUpdate() {
  if (revealed_ || !bar || !game || !game->GameStarted) return;
  revealed_ = true;
  Ref<ui::CanvasGroup> group = bar;
  // Starts from the present alpha, so a bar that was never hidden does not flicker.
  Tweens::value(group, [group](float a) { if (group) group->setAlpha(a); }, bar->alpha(), 1, fadeSeconds);
}

void TopBarReveal::describe(scene::TypeBuilder<TopBarReveal>& t) {
  t.field("game", &TopBarReveal::game);
  t.field("bar", &TopBarReveal::bar);
  t.field("fadeSeconds", &TopBarReveal::fadeSeconds);
}

}  // namespace rebound
