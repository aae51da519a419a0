// Carries a pickup across the screen along its local right axis and removes it once it has left
// the screen on the left, so that missed pickups do not pile up.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace rebound {

class Drifter : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Drifter>& t);
  float speed = -350;         // units per second along the local right axis
  float leftLimit = -200;     // world x beyond which the object is removed

  void onUpdate() override;
};

}  // namespace rebound
