/*
 * Builds the complete file in memory, a 44-byte header followed by the samples, then writes it in
 * one call. The put helpers emit the low byte first, as WAV requires, whatever the byte order of
 * the host.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace synth {
namespace {

void putU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

void putU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

bool writeWav16(const std::filesystem::path& path, std::span<const float> samples, int channels, int sampleRate) {
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  putU32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  putU32(bytes, 16);
  putU16(bytes, 1);  // integer PCM
  putU16(bytes, static_cast<std::uint16_t>(channels));
  putU32(bytes, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 48000 Hz stereo gives 192000, with 4 bytes per frame in the next field.
  putU32(bytes, static_cast<std::uint32_t>(sampleRate * channels * 2));
  putU16(bytes, static_cast<std::uint16_t>(channels * 2));
  putU16(bytes, 16);
  bytes += "data";
  putU32(bytes, dataBytes);
  for (float sample : samples) {
    // Clamping before the conversion keeps the result within -32767..32767, so it cannot wrap; 0.5
    // becomes 16384.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    putU16(bytes, static_cast<std::uint16_t>(value));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace synth
