/*
 * Derives low, band and high outputs from two stored states. Until tune has run the coefficients
 * are zero, so low and band stay at zero.
 */
#include "tools/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Units.h"

namespace synth {

void StateVariableFilter::tune(float cutoffHz, float resonance) {
  // The upper limit stays below half the sample rate, where the tangent would blow up; the
  // resonance floor prevents a division by zero.
  float cutoff = std::clamp(cutoffHz, 20.0f, 0.45f * kSampleRate);
  g_ = std::tan(kPi * cutoff / kSampleRate);
  k_ = 1.0f / std::max(resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::process(float input) {
  float v3 = input - state2_;
  float v1 = a1_ * state1_ + a2_ * v3;
  float v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2 * v1 - state1_;
  state2_ = 2 * v2 - state2_;
  return {v2, v1, input - k_ * v1 - v2};
}

}  // namespace synth
