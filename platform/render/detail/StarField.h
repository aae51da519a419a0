// A background of stars fixed on a sphere around the camera: only the camera's turning moves them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"

namespace engine {

class StarField {
 public:
  // The same seed always gives the same sky.
  StarField(std::uint32_t seed, int count);

  // Each visible star as a small square, brighter stars larger.
  void draw(DrawList& list, const CameraView& camera) const;

 private:
  struct Star {
    Vec3 direction;  // unit vector
    float size;      // pixels
    float brightness;
  };
  std::vector<Star> stars_;
};

}  // namespace engine
