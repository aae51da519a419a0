// A camera: its placement comes from its object's transform, its lens from its fields. The
// main camera is the first live camera tagged "MainCamera".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background{0.05f, 0.06f, 0.12f, 1};

  [[nodiscard]] static Camera* main();

  // World point to screen space (origin bottom-left, y up, in screen units); z is the distance
  // in front of the camera (negative: behind it).
  Vec3 worldToScreenPoint(Vec3 world) const;
  // Screen point at `depth` in front of the camera to a world point.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // World to camera-local: the camera looks along its local +z, with +y up.
  Mat4 worldToCamera() const;
};

}  // namespace engine
