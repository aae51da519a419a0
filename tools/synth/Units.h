// The synthesiser's output rate and the constants its signal code shares.
#pragma once

namespace synth {

inline constexpr int kSampleRate = 48000;
inline constexpr float kPi = 3.14159265358979f;

}  // namespace synth
