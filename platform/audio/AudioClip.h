// A sound in the mixer's format (interleaved float stereo at kMixerSampleRate), with the name the
// game finds it by. Immutable once made; voices share it through std::shared_ptr<const AudioClip>.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  // `stereoFrames` is already interleaved stereo at the mixer rate.
  AudioClip(std::string name, std::vector<float> stereoFrames);

  // Converts interleaved mono or stereo samples at any rate to the mixer's format.
  [[nodiscard]]
  static AudioClip fromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate);
  // Loads a WAV file found through the asset roots; the clip is named after the file's stem.
  // A missing or unreadable file logs one line and gives an empty, silent clip of that name.
  [[nodiscard]] static std::shared_ptr<const AudioClip> load(std::string_view assetPath);

  const std::string& name() const { return name_; }
  std::span<const float> samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size() / 2; }
  float duration() const;
  bool empty() const { return samples_.empty(); }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace engine
