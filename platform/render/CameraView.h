// A perspective camera for world content drawn behind or among the user interface.
// World space is left-handed: x right, y up, z forward from a camera with no rotation.
#pragma once

#include "platform/core/Math.h"

namespace engine {

struct CameraView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Vec2 screenSize{1080, 1920};

  // World to camera space (camera at the origin looking along +z).
  Vec3 toCameraSpace(Vec3 world) const { return rotation.inverse() * (world - position); }
  // Camera space to clip space: x, y in [-w, w], z in [0, w] between the planes, w = depth.
  Mat4 projection() const;
  // Screen x, y (origin bottom-left, y up) and depth along the view direction. The point is in
  // sight when depth lies between the near and far planes.
  Vec3 worldToScreen(Vec3 world) const;
  bool inDepthRange(float depth) const { return depth >= nearPlane && depth <= farPlane; }
};

}  // namespace engine
