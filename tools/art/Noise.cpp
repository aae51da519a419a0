/*
 * Hashes integers into repeatable numbers: of grid corners for the noise, of a running counter for
 * Random. fractalNoise sums ever finer, weaker layers and divides by their total weight, so it
 * needs at least one octave.
 */
#include "tools/art/Noise.h"

#include <cmath>

namespace art {
namespace {

std::uint64_t mixBits(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

float latticeValue(int x, int y) {
  // The casts through 32 bits keep a negative y from overwriting the half that holds x.
  std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(mixBits(key) >> 40) / static_cast<float>(1u << 24);
}

float smoothWeight(float t) { return t * t * (3 - 2 * t); }

float valueNoise(engine::Vec2 p) {
  // floor rather than truncation: -0.25 belongs to cell -1 with offset 0.75.
  float fx = std::floor(p.x), fy = std::floor(p.y);
  int x = static_cast<int>(fx), y = static_cast<int>(fy);
  float tx = smoothWeight(p.x - fx), ty = smoothWeight(p.y - fy);
  float top = engine::lerp(latticeValue(x, y), latticeValue(x + 1, y), tx);
  float bottom = engine::lerp(latticeValue(x, y + 1), latticeValue(x + 1, y + 1), tx);
  return engine::lerp(top, bottom, ty);
}

}  // namespace

float fractalNoise(engine::Vec2 p, int octaves) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(p) * weight;
    total += weight;
    weight *= 0.5f;
    p = engine::Vec2{p.x * 2.03f + 17.1f, p.y * 2.03f - 9.7f};  // offset so octaves do not line up
  }
  return sum / total;
}

float Random::range(float low, float high) {
  state_ += 0x9E3779B97F4A7C15ull;
  float unit = static_cast<float>(mixBits(state_) >> 40) / static_cast<float>(1u << 24);
  return low + (high - low) * unit;
}

}  // namespace art
