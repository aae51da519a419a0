// The line at the far side of the playfield that removes the enemies reaching it.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics2d/TriggerHandler2D.h"

namespace rebound {

class ScoreLine : public engine::Component, public engine::ITriggerHandler2D {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace rebound
