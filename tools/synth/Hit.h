// Unpitched or falling-pitch hits: drums, the blast and clicks. A decaying tone sweep plus filtered
// noise.
#pragma once

#include <cstdint>

#include "tools/synth/StereoBuffer.h"

namespace synth {

enum class NoiseFilter { Low, Band, High };

struct HitSettings {
  float toneLevel = 0;
  float toneStartHz = 100, toneEndHz = 50;
  float toneSweep = 0.05f;  // time constant of the pitch fall, seconds
  float toneDecay = 0.2f;   // time constant of the tone's fall, seconds
  float noiseLevel = 0;
  NoiseFilter noiseFilter = NoiseFilter::Band;
  float noiseStartHz = 2000, noiseEndHz = 2000;  // the filter sweeps between them over the length
  float noiseResonance = 0.707f;
  float noiseDecay = 0.1f;  // time constant of the noise's fall, seconds
  float attack = 0.001f;
  float length = 0.3f;  // seconds; the hit is faded to zero by then
};

void playHit(StereoBuffer& out, double start, float velocity, float pan, std::uint32_t seed,
             const HitSettings& settings);

}  // namespace synth
