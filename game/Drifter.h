// Carries a pickup across the screen along its local right axis and removes it once it has left
// the screen on the left, so that missed pickups do not pile up.
#pragma once

#include "platform/core/Component.h"

class Drifter : public engine::Component {
 public:
  float speed = -350;         // units per second along the local right axis
  float leftLimit = -200;     // world x beyond which the object is removed

  void onUpdate() override;
};
