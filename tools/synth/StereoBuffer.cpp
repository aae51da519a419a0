/*
 * Holds interleaved left and right samples that notes are summed into, then levels and fades them
 * in place. Adding neither clips nor grows the buffer, so overlapping notes may pass 1 until
 * normalise scales the peak.
 */
#include "tools/synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Rounds up to a whole frame; the tiny subtraction stops floating-point error from adding an extra
// one.
std::size_t frameAt(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::ceil(seconds * kSampleRate - 1e-9));
}

StereoBuffer::StereoBuffer(double seconds) : samples_(2 * frameAt(seconds), 0.0f) {}

// Equal-power panning: the squared gains sum to 2, so the centre gives 1 on both sides and hard
// left gives 1.414 and 0.
PanGains panGains(float pan) {
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
  return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

void StereoBuffer::add(std::size_t frame, float value, float pan) {
  PanGains gains = panGains(pan);
  addStereo(frame, value * gains.left, value * gains.right);
}

void StereoBuffer::addStereo(std::size_t frame, float left, float right) {
  if (frame >= frames()) return;
  samples_[2 * frame] += left;
  samples_[2 * frame + 1] += right;
}

float StereoBuffer::peak() const {
  float result = 0;
  for (float s : samples_) result = std::max(result, std::fabs(s));
  return result;
}

void StereoBuffer::normalise(float target) {
  float loudest = peak();
  // A silent clip stays as it is; scaling it would divide by zero.
  if (loudest <= 0) return;
  for (float& s : samples_) s *= target / loudest;
}

void StereoBuffer::fadeEdges(double fadeInSeconds, double fadeOutSeconds) {
  auto fade = [this](std::size_t length, auto frameOf) {
    length = std::min(length, frames());
    for (std::size_t i = 0; i < length; ++i) {
      // Raised cosine: starts and ends with zero slope.
      float gain = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(length));
      samples_[2 * frameOf(i)] *= gain;
      samples_[2 * frameOf(i) + 1] *= gain;
    }
  };
  fade(frameAt(fadeInSeconds), [](std::size_t i) { return i; });
  // Counts back from the last frame, which therefore gets gain 0.
  fade(frameAt(fadeOutSeconds), [this](std::size_t i) { return frames() - 1 - i; });
}

}  // namespace synth
