// Keeps the camera on its object in front of the middle of the screen, at the distance from which
// it sees the plane of a screen-space canvas (z = 0) one world unit per screen pixel: a mesh placed
// on a rectangle of the canvas is then drawn over that rectangle, whatever the screen's shape.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class CanvasCamera : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasCamera>& t);

  void onEnable() override { face(); }
  // Before the layout phase, whose fitted meshes are measured through the camera.
  void onLateUpdate() override { face(); }

 private:
  void face();
  engine::Vec2 facedScreen_{0, 0};
};

}  // namespace DeziDUzadu
