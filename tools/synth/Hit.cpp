/*
 * Mixes one hit into the buffer sample by sample: a sine whose pitch and level fall exponentially,
 * plus seeded noise through a swept filter, both under one attack and fade shape. Phase, noise and
 * filter state last for a single call, so hits do not affect each other.
 */
#include "tools/synth/Hit.h"

#include <cmath>

#include "tools/synth/Noise.h"
#include "tools/synth/StateVariableFilter.h"

namespace synth {
namespace {

float pick(const StateVariableFilter::Outputs& outputs, NoiseFilter filter) {
  switch (filter) {
    case NoiseFilter::Low:
      return outputs.low;
    case NoiseFilter::Band:
      return outputs.band;
    case NoiseFilter::High:
      return outputs.high;
  }
  return outputs.band;
}

}  // namespace

void playHit(StereoBuffer& out, double start, float velocity, float pan, std::uint32_t seed,
             const HitSettings& settings) {
  Noise noise(seed);
  StateVariableFilter filter;
  const std::size_t first = frameAt(start);
  const std::size_t count = frameAt(settings.length);
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float progress = t / settings.length;
    // The attack ramps in and the last fifth of the length fades out, whatever the decays left.
    float shape = std::fmin(t / settings.attack, 1.0f) * std::fmin((1.0f - progress) * 5.0f, 1.0f);
    float value = 0;
    if (settings.toneLevel > 0) {
      float frequency =
          settings.toneEndHz + (settings.toneStartHz - settings.toneEndHz) * std::exp(-t / settings.toneSweep);
      value += settings.toneLevel * std::sin(2.0f * kPi * phase) * std::exp(-t / settings.toneDecay);
      // The phase is accumulated because the frequency changes with every sample; computing it
      // from t would bend the pitch wrongly.
      phase += frequency / kSampleRate;
      phase -= std::floor(phase);
    }
    if (settings.noiseLevel > 0) {
      // Retuning costs a pow and a tan, so it runs every 16 samples, and i = 0 tunes the filter
      // before its first use. The sweep is geometric: from 2000 to 500 Hz it passes 1000 at half
      // length.
      if (i % 16 == 0)
        filter.tune(settings.noiseStartHz * std::pow(settings.noiseEndHz / settings.noiseStartHz, progress),
                    settings.noiseResonance);
      value += settings.noiseLevel * pick(filter.process(noise.next()), settings.noiseFilter) *
               std::exp(-t / settings.noiseDecay);
    }
    out.add(first + i, value * shape * velocity, pan);
  }
}

}  // namespace synth
