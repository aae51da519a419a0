// Reads the sample data of a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits and 32-bit float,
// mono or stereo, at any sample rate. Every size in the header is checked against the bytes present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedWav {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

struct WavDecoding {
  DecodedWav wav;
  std::string error;  // empty when the file was read
  bool ok() const { return error.empty(); }
};

WavDecoding decodeWav(std::string_view bytes);

}  // namespace engine
