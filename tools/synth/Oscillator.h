// A band-limited oscillator (polyBLEP edges on saw and square), so bright notes do not alias.
#pragma once

namespace synth {

struct Waveform {
  float sine = 0, triangle = 0, saw = 0, square = 0;  // mix of the four shapes
};

class Oscillator {
 public:
  explicit Oscillator(float startPhase = 0) : phase_(startPhase) {}
  // The mixed waveform at the current phase, then one sample on at `frequency`.
  float next(const Waveform& shape, float frequency);

 private:
  float phase_;  // in [0, 1)
};

}  // namespace synth
