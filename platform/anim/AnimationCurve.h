// A curve of keyframes evaluated with cubic Hermite segments.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time). The weighted mode and weights are carried for
// editors and file formats; evaluation does not use them.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  int weightedMode = 0;
  float inWeight = 0;
  float outWeight = 0;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  // Inserts after any keys of the same time, keeping the keys ordered; returns the new key's index.
  int addKey(Keyframe key);

  // Makes the key's in and out tangents equal to the slope between its neighbours (one-sided at the
  // ends, flat for a lone key), scaled by (1 - weight) so that weight 1 flattens it; weight is clamped
  // to [0, 1]. An index outside the keys is logged and ignored.
  void smoothTangents(int index, float weight);

  // Clamped to the first and last key's values outside their times; 0 for an empty curve.
  float evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Replaces every key; they are sorted by time (stably) so evaluation can rely on the order.
  void setKeys(std::vector<Keyframe> keys);
  std::size_t length() const { return keys_.size(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
