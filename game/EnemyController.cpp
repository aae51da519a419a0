/*
 * Gives an enemy a random speed and tint at creation, then moves it by that speed along its local
 * x axis every frame.
 */
#include "game/EnemyController.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace rebound {

void EnemyController::onCreate() {
  speed = static_cast<float>(Random::range(-300, -400));
  // Red is drawn from 1 rather than 0, so the tint is never fully black; a draw of 37 becomes
  // 0.37.
  float red = static_cast<float>(Random::range(1, 100)) / 100.0f;
  float green = static_cast<float>(Random::range(0, 100)) / 100.0f;
  float blue = static_cast<float>(Random::range(0, 100)) / 100.0f;
  if (auto* image = getComponent<ui::Image>()) image->setColor({red, green, blue, 1});
}

void EnemyController::onUpdate() { transform().translate({speed * Time::deltaTime(), 0, 0}); }

void EnemyController::describe(engine::scene::TypeBuilder<EnemyController>& t) {
  t.field("speed", &EnemyController::speed);
}

}  // namespace rebound
