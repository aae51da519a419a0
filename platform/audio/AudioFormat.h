// The one sample format inside the engine: every clip is converted to it once, at load.
#pragma once

namespace engine {

inline constexpr int kMixerSampleRate = 48000;
// Samples are interleaved float pairs, left then right.
inline constexpr int kMixerChannels = 2;

}  // namespace engine
