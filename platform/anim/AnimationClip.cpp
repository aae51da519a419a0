/*
 * Maps playing time into the clip and reads a curve there, eased or held from key to key.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClipCurve::sample(float time) const {
  if (!access || !access->stepped) return keys.evaluate(time);
  // A stepped curve holds each key's value until the next key.
  const auto& k = keys.keys();
  if (k.empty()) return 0;
  // A time equal to a key's own already gives that key's value.
  auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  return next == k.begin() ? k.front().value : (next - 1)->value;
}

float AnimationClip::timeAt(float played) const {
  if (length <= 0) return 0;
  if (!loop) return std::clamp(played, 0.0f, length);
  // fmod keeps the sign: -0.5 in a 2 s clip stays -0.5, then becomes 1.5.
  float t = std::fmod(played, length);
  return t < 0 ? t + length : t;
}

}  // namespace engine
