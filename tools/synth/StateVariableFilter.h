// A resonant two-pole filter in the trapezoidal (zero-delay feedback) form: stable while the cutoff
// moves every sample, which the filter sweeps of plucks and blasts need.
#pragma once

namespace synth {

class StateVariableFilter {
 public:
  struct Outputs {
    float low, band, high;
  };

  // `resonance` is the quality factor: 0.707 is flat, higher rings.
  void tune(float cutoffHz, float resonance);
  Outputs process(float input);

 private:
  float g_ = 0, k_ = 1.414f, a1_ = 0, a2_ = 0, a3_ = 0;
  float state1_ = 0, state2_ = 0;
};

}  // namespace synth
