#include "platform/core/Random.h"

#include <cmath>

namespace engine {

void RandomGenerator::setSeed(std::uint64_t seed) {
  state_ = 0;
  increment_ = (seed << 1u) | 1u;
  next();
  state_ += seed;
  next();
}

std::uint32_t RandomGenerator::next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (shifted >> rot) | (shifted << ((-rot) & 31u));
}

int RandomGenerator::range(int min, int max) {
  if (min == max) return min;
  bool reversed = max < min;
  std::int64_t low = reversed ? max : min, high = reversed ? min : max;
  auto span = static_cast<std::uint64_t>(high - low);
  // Rejection keeps the draw uniform for spans that do not divide 2^32.
  std::uint64_t limit = (0x100000000ULL / span) * span;
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  auto offset = static_cast<std::int64_t>(r % span);
  return static_cast<int>(reversed ? high - offset : low + offset);
}

Vec2 RandomGenerator::insideUnitCircle() {
  // Square root of a uniform radius keeps the density even over the disc.
  float angle = value01() * 2.0f * kPi;
  float radius = std::sqrt(value01());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
