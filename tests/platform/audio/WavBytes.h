// Builds WAV files in memory, byte by byte, so that tests can state exactly what a file holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::testing {

struct WavFormat {
  std::uint16_t tag = 1;  // 1 integer PCM, 3 float, 0xFFFE extensible
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 48000;
  std::uint16_t bits = 16;
  std::uint16_t subFormat = 1;  // for the extensible tag
};

std::string littleEndian(std::uint32_t value, int bytes);
std::string chunk(std::string_view id, std::string_view body);
std::string fmtChunk(const WavFormat& format);
// RIFF header around the given chunks.
std::string riff(std::string_view chunks);
// A complete file: fmt chunk, then data chunk.
std::string wavFile(const WavFormat& format, std::string_view data);

}  // namespace engine::testing
