/*
 * Sorts the craft's contacts by the other object's tag and starts the effects for each kind. A
 * bounce shows its effects whether or not a run is going, while a coin needs a running one. A
 * crash is recognised by comparing the run flag saved in the last update with the flag now, so the
 * craft's own handler must already have ended the run when this one is called.
 */
#include "game/RunFeedback.h"

#include <cmath>

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace rebound {
namespace {

// Flashes a boundary's "Flash" overlay and pops it a little taller.
void flash(SceneObject& boundary) {
  // Looked up by name; a boundary without this child, or without an image on it, simply does not
  // flash.
  SceneObject* overlay = boundary.findChild("Flash");
  auto* image = overlay ? overlay->getComponent<ui::Image>() : nullptr;
  if (!image) return;
  Tweens::cancel(*overlay);
  Tweens::alpha(*image, 1, 0, 0.3f);
  overlay->transform().setLocalScale({1.04f, 1.6f, 1});
  Tweens::scale(*overlay, 1.0f, 0.25f);
}

void pop(SceneObject& label, float to) {
  Ref<SceneObject> target(&label);
  // Drops a pop still running, so that its second half cannot pull against the new one on quick
  // bounces.
  Tweens::cancel(label);
  Tweens::scale(label, to, 0.07f).setOnComplete([target] {
    if (target) Tweens::scale(*target, 1.0f, 0.16f);
  });
}

}  // namespace

// Still true during the contact that ends the run, and false for contacts after the next update.
void RunFeedback::onUpdate() { runningLastFrame_ = game && game->GameStarted; }

void RunFeedback::onTriggerEnter2D(Collider2D& other) {
  if (!game) return;
  SceneObject& hit = other.object();
  if (hit.compareTag("LIMIT")) bounced(hit);
  else if (hit.compareTag("Score") && game->GameStarted && coinPop) coinPop->show(hit.transform().position());
  else if (hit.compareTag("ENEMY") && runningLastFrame_ && !game->GameStarted) crashed();
}

void RunFeedback::bounced(SceneObject& boundary) {
  flash(boundary);
  if (scoreLabel) pop(scoreLabel->object(), 1.18f);
  const RectTransform* bar = boundary.rectTransform();
  if (!sparks || !bar) return;
  // From the bar's face that the craft touched, back towards the craft.
  auto corners = bar->worldCorners();
  // Taking the lower and the higher of the two corners gives the right faces even for a bar turned
  // upside down.
  float bottom = std::min(corners[0].y, corners[1].y), top = std::max(corners[0].y, corners[1].y);
  Vec3 craft = transform().position();
  // A bar from y 900 to 940 over a craft at 880 has its middle at 920, so the sparks leave from
  // 900 with direction 270. A bar below the craft uses its top and 90.
  bool above = (bottom + top) * 0.5f > craft.y;
  sparks->transform().setPosition({craft.x, above ? bottom : top, craft.z});
  sparks->direction = above ? 270 : 90;
  sparks->emit();
}

void RunFeedback::crashed() {
  runningLastFrame_ = false;  // one crash, however many enemies it touched
  for (const Ref<ui::ParticleBurst>& burst : crashBursts) {
    if (!burst) continue;
    burst->transform().setPosition(transform().position());
    burst->emit();
  }
  RectTransform* field = shaken ? shaken->rectTransform() : nullptr;
  if (!field) return;
  Ref<SceneObject> target = shaken;
  Vec2 rest = field->anchoredPosition();
  // Copied with the target and the rest position, so that the tween does not reach back into this
  // component.
  float distance = shakeDistance;
  Tweens::cancel(*shaken);
  // A quick tremble that dies away and ends where the playfield rests.
  Tweens::value(target, [target, rest, distance](float t) {
    RectTransform* r = target ? target->rectTransform() : nullptr;
    if (!r) return;
    // Falls with the square of the time left: of 26 units, 6.5 remain halfway and 0 at the end,
    // which leaves the field exactly at rest. The vertical swing is 0.6 of the horizontal one.
    float fade = (1 - t) * (1 - t) * distance;
    r->setAnchoredPosition(rest + Vec2{std::sin(t * 47) * fade, std::cos(t * 31) * fade * 0.6f});
  }, 0, 1, shakeSeconds).setEase(Ease::Linear);
}

void RunFeedback::describe(scene::TypeBuilder<RunFeedback>& t) {
  t.field("game", &RunFeedback::game);
  t.field("scoreLabel", &RunFeedback::scoreLabel);
  t.field("coinPop", &RunFeedback::coinPop);
  t.field("sparks", &RunFeedback::sparks);
  t.field("crashBursts", &RunFeedback::crashBursts);
  t.field("shaken", &RunFeedback::shaken);
  t.field("shakeSeconds", &RunFeedback::shakeSeconds);
  t.field("shakeDistance", &RunFeedback::shakeDistance);
}

}  // namespace rebound
