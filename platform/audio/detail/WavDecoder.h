// Reads the sample data of a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits and 32-bit float,
// mono or stereo, at any sample rate. Every size in the header is checked against the bytes present.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Fault.h"

namespace engine {

struct DecodedWav {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

// The samples, or what keeps them from being read.
Result<DecodedWav> decodeWav(std::string_view bytes);

}  // namespace engine
