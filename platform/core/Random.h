// Seedable random numbers (PCG32), so headless runs repeat exactly.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }
  void setSeed(std::uint64_t seed);
  std::uint32_t next();
  // Uniform in [0, 1).
  float value01() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
  // Whole number from `min` (included) to `max` (excluded). With max below min, from max
  // (excluded) up to min (included); with equal bounds, min.
  int range(int min, int max);
  // Uniform between the two bounds, both included.
  float range(float min, float max) { return min + (max - min) * (static_cast<float>(next()) * (1.0f / 4294967295.0f)); }
  // Uniform point inside the unit circle.
  Vec2 insideUnitCircle();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace engine
