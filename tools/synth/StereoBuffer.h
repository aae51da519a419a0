// A clip being rendered: interleaved float stereo at the output rate.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/synth/Units.h"

namespace synth {

struct PanGains {
  float left, right;
};

// Equal-power placement: -1 left, 0 centre, 1 right. The centre keeps a mono sound's level.
PanGains panGains(float pan);

class StereoBuffer {
 public:
  explicit StereoBuffer(double seconds);

  std::size_t frames() const { return samples_.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  // Adds a mono value placed by `pan`; outside the buffer it is dropped.
  void add(std::size_t frame, float value, float pan);
  void addStereo(std::size_t frame, float left, float right);

  float peak() const;
  // Scales the whole buffer so that its loudest sample is `target`.
  void normalise(float target);
  // Short fades at both ends, so that whatever was cut off at the edges cannot click.
  void fadeEdges(double fadeInSeconds, double fadeOutSeconds);

  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

// The first frame at or after `seconds`.
std::size_t frameAt(double seconds);

}  // namespace synth
