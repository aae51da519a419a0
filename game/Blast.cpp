/*
 * Replays a burst whenever the object is enabled: pieces and text are reset, tweened outwards and
 * up in size, and a delayed call deactivates the object again.
 */
#include "game/Blast.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void Blast::MakeBlast() {
  // Both resets come before the tweens, since an earlier burst leaves the pieces displaced and the
  // text enlarged.
  for (const auto& piece : AllObjects) {
    if (piece) piece->transform().setLocalPosition({0, 0, 0});
    if (scoreText) scoreText->transform().setLocalScale({0, 0, 0});
  }
  if (scoreText) Tweens::scale(scoreText->object(), {2, 2, 2}, 1);
  for (const auto& piece : AllObjects)
    if (piece) Tweens::moveLocal(*piece, RandomPointOnCircleEdge(1000), 1);
  callAfter(0.7f, [this] { SetObjetctFalse(); });
}

void Blast::SetObjetctFalse() { object().setActive(false); }

Vec3 Blast::RandomPointOnCircleEdge(float radius) {
  Vec2 inside;
  do inside = Random::insideUnitCircle();
  while (inside.x == 0 && inside.y == 0);  // the centre has no direction to scale out along
  // Only the direction of the random point counts: (0.3, 0.4) normalizes to (0.6, 0.8), which a
  // radius of 1000 turns into (600, 800).
  Vec2 edge = inside.normalized() * radius;
  return {edge.x, edge.y, 0};
}

void Blast::describe(engine::scene::TypeBuilder<Blast>& t) {
  t.field("AllObjects", &Blast::AllObjects);
  t.field("scoreText", &Blast::scoreText);
  t.method("MakeBlast", &Blast::MakeBlast);
  t.method("SetObjetctFalse", &Blast::SetObjetctFalse);
}

}  // namespace rebound
