/*
 * Mixes four waveforms from one shared phase, then advances it by a sample.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>

#include "tools/synth/Units.h"

namespace synth {
namespace {

// Smooths the step of a waveform that jumps at phase 0; `step` is the phase increment per sample.
float polyBlep(float phase, float step) {
  if (phase < step) {
    float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  // The correction mirrors the one after the jump: with a step of 0.1, phase 0.95 gives 0.25 and
  // phase 0.05 gives -0.25.
  if (phase > 1.0f - step) {
    float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

float Oscillator::next(const Waveform& shape, float frequency) {
  // Capping the step at half a cycle means one subtraction is enough to wrap the phase.
  float step = std::fmin(frequency / kSampleRate, 0.5f);
  float value = 0;
  if (shape.sine != 0) value += shape.sine * std::sin(2.0f * kPi * phase_);
  if (shape.triangle != 0) value += shape.triangle * (4.0f * std::fabs(phase_ - 0.5f) - 1.0f);
  if (shape.saw != 0) value += shape.saw * (2.0f * phase_ - 1.0f - polyBlep(phase_, step));
  if (shape.square != 0) {
    // The square also falls at phase 0.5; shifting by half a cycle puts that edge at 0, and its
    // correction is subtracted because it goes down.
    float half = std::fmod(phase_ + 0.5f, 1.0f);
    value += shape.square * ((phase_ < 0.5f ? 1.0f : -1.0f) + polyBlep(phase_, step) - polyBlep(half, step));
  }
  phase_ += step;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return value;
}

}  // namespace synth
