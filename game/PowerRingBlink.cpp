/*
 * Each showing of the ring resets it to full opacity and starts a routine that waits, then fades
 * the ring out and back without end.
 */
#include "game/PowerRingBlink.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void PowerRingBlink::onEnable() {
  if (!ring) return;
  // A fade left from the last showing would otherwise go on changing the alpha reset below.
  Tweens::cancel(ring->object());
  ring->setColor(ring->color().withAlpha(1));
  startRoutine(blink());
}

void PowerRingBlink::fadeTo(float alpha) {
  Tweens::alpha(*ring, ring->color().a, alpha, blinkSeconds * 0.5f).setEase(Ease::InOutSine);
}

// Stops with the ring: deactivating it ends its routines.
Routine PowerRingBlink::blink() {
  co_await WaitForSeconds{warnAfter};
  for (;;) {
    if (ring) fadeTo(0.15f);
    // Matches the fade's length, so each fade ends as the next begins: 0.1 s each way for a 0.2 s
    // blink.
    co_await WaitForSeconds{blinkSeconds * 0.5f};
    if (ring) fadeTo(1);
    co_await WaitForSeconds{blinkSeconds * 0.5f};
  }
}

void PowerRingBlink::describe(scene::TypeBuilder<PowerRingBlink>& t) {
  t.field("ring", &PowerRingBlink::ring);
  t.field("warnAfter", &PowerRingBlink::warnAfter);
  t.field("blinkSeconds", &PowerRingBlink::blinkSeconds);
}

}  // namespace rebound
