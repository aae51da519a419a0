// Turns its object about an axis through its own position by a fixed angle every frame (not
// scaled by the frame time, so the speed follows the frame rate).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class SimpleRotator : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<SimpleRotator>& t);
  float RotationModifier = 0.5f;  // degrees per frame
  engine::Vec3 RotationAxis{0, 1, 0};

  void onUpdate() override;
};

}  // namespace DeziDUzadu
