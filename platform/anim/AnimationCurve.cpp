#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// The IEEE total order as integers: negative floats have their magnitude bits flipped, so that
// -NaN < -inf < ... < -0 < +0 < ... < +inf < NaN.
std::int32_t totalOrderKey(float f) {
  std::int32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits ^ ((bits >> 31) & 0x7FFFFFFF);
}

// Total order on times, so keys with a NaN time (sorted last) cannot break sorting or searching.
bool earlier(float a, float b) { return totalOrderKey(a) < totalOrderKey(b); }

bool keyEarlier(const Keyframe& a, const Keyframe& b) { return earlier(a.time, b.time); }

// Slope of the chord from a to b; flat when they share a time.
float slope(const Keyframe& a, const Keyframe& b) {
  float span = b.time - a.time;
  return span > 0 ? (b.value - a.value) / span : 0.0f;
}

}  // namespace

int AnimationCurve::addKey(Keyframe key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key, keyEarlier);
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::smoothTangents(int index, float weight) {
  int count = static_cast<int>(keys_.size());
  if (index < 0 || index >= count) {
    log("AnimationCurve: cannot smooth key " + std::to_string(index) + " of a curve with " +
        std::to_string(count) + " keys");
    return;
  }
  const Keyframe& before = keys_[std::max(index - 1, 0)];
  const Keyframe& after = keys_[std::min(index + 1, count - 1)];
  float tangent = slope(before, after) * (1.0f - clamp01(weight));
  keys_[index].inTangent = tangent;
  keys_[index].outTangent = tangent;
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads the first key too
  if (time >= keys_.back().time) return keys_.back().value;

  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return earlier(t, key.time); });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), keyEarlier);
  keys_ = std::move(keys);
}

}  // namespace engine
