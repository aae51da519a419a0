/*
 * Turns sound samples or WAV files into clips of interleaved stereo at the mixer's rate. Loading
 * reads and decodes the file, then fromSamples() makes the samples stereo and resamples them, in
 * that order, so the resampler deals only with pairs. Bad input is logged and gives an empty clip
 * that keeps its name, so callers of load() get a clip and not null.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/detail/WavDecoder.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Stereo input loses an odd last sample, which has no partner. Any other channel count is treated
// as mono, each sample going to both sides, so fromSamples() rejects the rest beforehand.
std::vector<float> toStereo(std::span<const float> samples, int channels) {
  if (channels == 2) return {samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(samples.size() % 2)};
  std::vector<float> stereo(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
  return stereo;
}

// Linear interpolation: enough for the few clips not authored at the mixer rate.
std::vector<float> resampleStereo(std::vector<float> stereo, int sampleRate) {
  std::size_t frames = stereo.size() / 2;
  if (sampleRate == kMixerSampleRate || frames == 0) return stereo;
  // Source frames per output frame: at 24000 Hz the step is 0.5, so 100 frames become 200.
  double step = static_cast<double>(sampleRate) / kMixerSampleRate;
  auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / step));
  std::vector<float> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    double source = static_cast<double>(i) * step;
    auto i0 = static_cast<std::size_t>(source);
    // The last source frame has no successor and is blended with itself. In that example, output
    // 199 reads position 99.5, where both indices are 99.
    std::size_t i1 = std::min(i0 + 1, frames - 1);
    auto t = static_cast<float>(source - static_cast<double>(i0));
    for (int c = 0; c < 2; ++c) out[2 * i + c] = std::lerp(stereo[2 * i0 + c], stereo[2 * i1 + c], t);
  }
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> stereoFrames)
    : name_(std::move(name)), samples_(std::move(stereoFrames)) {
  // Keeps whole left and right pairs, which frameCount() counts on.
  if (samples_.size() % 2) samples_.pop_back();
}

AudioClip AudioClip::fromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    log("audio: clip '" + name + "' has " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) +
        " Hz; only mono or stereo at a positive rate can play");
    return AudioClip(std::move(name), {});
  }
  return AudioClip(std::move(name), resampleStereo(toStereo(samples, channels), sampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view assetPath) {
  std::string name = std::filesystem::path(std::string(assetPath)).stem().string();
  // Moves the name out of the enclosing function, so each use has to return at once.
  auto silent = [&](const std::string& reason) {
    log("audio: cannot load '" + std::string(assetPath) + "': " + reason);
    return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{});
  };
  auto bytes = assets::read(assetPath);
  if (!bytes) return silent("file not found or unreadable");
  Result<DecodedWav> decoded = decodeWav(*bytes);
  if (!decoded) return silent(decoded.fault().message());
  const DecodedWav& wav = *decoded;
  return std::make_shared<const AudioClip>(fromSamples(std::move(name), wav.samples, wav.channels, wav.sampleRate));
}

// Counts frames, not samples: 24000 frames last 0.5 seconds.
float AudioClip::duration() const { return static_cast<float>(frameCount()) / kMixerSampleRate; }

}  // namespace engine
