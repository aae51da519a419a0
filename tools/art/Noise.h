// Deterministic randomness for organic shapes: smooth value noise and a seeded number stream.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace art {

// Smooth noise in [0, 1]: octaves of value noise, the coarsest with features one unit apart.
float fractalNoise(engine::Vec2 p, int octaves);

// The same seed gives the same numbers on every run and every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // Uniform in [low, high).
  float range(float low, float high);

 private:
  std::uint64_t state_;
};

}  // namespace art
