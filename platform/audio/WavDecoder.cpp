#include "platform/audio/detail/WavDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 768000;
// The longest sound: the game's music is some 15 s, and a clip of this length resampled for the
// mixer takes 115 MB. A file at a low rate would otherwise grow without bound when resampled.
constexpr std::uint64_t kLongestClipSeconds = 300;

// Builds the value from little-endian bytes, whatever the host's byte order. The cast through
// unsigned char keeps bytes from 0x80 up from sign-extending. The caller must know that four bytes
// exist at `at`.
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
  auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

std::uint16_t readU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

// Views into the caller's bytes, so they must not outlive them; unset means the chunk was not
// found.
struct Chunks {
  std::optional<std::string_view> format;
  std::optional<std::string_view> data;
};

// Walks the chunk list; a chunk whose size runs past the end of the file is an error, except that
// the pad byte after an odd-sized last chunk may be missing.
Fault findChunks(std::string_view bytes, Chunks& chunks) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fault("not a RIFF/WAVE file");
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    std::string_view id = bytes.substr(at, 4);
    std::size_t size = readU32(bytes, at + 4);
    at += 8;
    if (size > bytes.size() - at)
      return Fault("chunk '" + std::string(id) + "' claims " + std::to_string(size) + " bytes but only " +
                   std::to_string(bytes.size() - at) + " remain");
    if (id == "fmt ") chunks.format = bytes.substr(at, size);
    if (id == "data") chunks.data = bytes.substr(at, size);
    at += size + (size & 1);
    if (at > bytes.size()) break;
  }
  if (!chunks.format) return Fault("no 'fmt ' chunk");
  if (!chunks.data) return Fault("no 'data' chunk");
  return {};
}

float decodeSample(const char* p, std::uint16_t format, int bits) {
  auto byte = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  if (format == kFormatFloat) {
    float value;
    std::memcpy(&value, p, sizeof value);
    // NaN and infinity become silence rather than spreading through later arithmetic.
    return std::isfinite(value) ? value : 0.0f;
  }
  switch (bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
      // about 0.992.
      return (static_cast<float>(byte(0)) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(byte(0) | byte(1) << 8)) / 32768.0f;
    case 24: {
      // Shift the three bytes to the top of a 32-bit word so the sign extends.
      auto word = static_cast<std::int32_t>(byte(0) << 8 | byte(1) << 16 | byte(2) << 24);
      return static_cast<float>(word >> 8) / 8388608.0f;
    }
    default: {
      auto word = static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
      return static_cast<float>(static_cast<double>(word) / 2147483648.0);
    }
  }
}

}  // namespace

Result<DecodedWav> decodeWav(std::string_view bytes) {
  Chunks chunks;
  if (Fault fault = findChunks(bytes, chunks)) return fault;

  std::string_view fmt = *chunks.format;
  if (fmt.size() < 16) return Fault("'fmt ' chunk is " + std::to_string(fmt.size()) + " bytes, needs 16");
  std::uint16_t format = readU16(fmt, 0);
  int channels = readU16(fmt, 2);
  auto sampleRate = readU32(fmt, 4);
  int blockAlign = readU16(fmt, 12);
  int bits = readU16(fmt, 14);
  if (format == kFormatExtensible) {
    // The real format tag is the first two bytes of the sub-format identifier.
    if (fmt.size() < 26) return Fault("extensible 'fmt ' chunk is too short");
    format = readU16(fmt, 24);
  }

  bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool floating = format == kFormatFloat && bits == 32;
  if (!pcm && !floating)
    return Fault("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
  if (channels != 1 && channels != 2) return Fault("unsupported channel count " + std::to_string(channels));
  if (sampleRate == 0 || sampleRate > kMaxSampleRate)
    return Fault("unsupported sample rate " + std::to_string(sampleRate));
  int bytesPerSample = bits / 8;
  if (blockAlign != channels * bytesPerSample)
    return Fault("block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                " channels of " + std::to_string(bits) + " bits");

  // A trailing partial frame is dropped.
  std::string_view data = *chunks.data;
  const std::size_t frames = data.size() / static_cast<std::size_t>(blockAlign);
  if (frames > kLongestClipSeconds * sampleRate)
    return Fault("it lasts " + std::to_string(frames / sampleRate) + " s, longer than the " +
                    std::to_string(kLongestClipSeconds) + " s a sound may last");
  std::size_t sampleCount = frames * static_cast<std::size_t>(channels);
  DecodedWav wav;
  wav.channels = channels;
  wav.sampleRate = static_cast<int>(sampleRate);
  wav.samples.resize(sampleCount);
  for (std::size_t i = 0; i < sampleCount; ++i) wav.samples[i] = decodeSample(data.data() + i * bytesPerSample, format, bits);
  return wav;
}

}  // namespace engine
