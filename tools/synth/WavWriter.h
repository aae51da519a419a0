// Writes 16-bit PCM WAV files.
#pragma once

#include <filesystem>
#include <span>

namespace synth {

// `samples` are interleaved, in [-1, 1]; louder values are clamped. False when the file cannot be written.
bool writeWav16(const std::filesystem::path& path, std::span<const float> samples, int channels, int sampleRate);

}  // namespace synth
