// Headless output: nothing is heard, but voices advance by the frame times given, so a clip stops
// playing when it would have ended, and every started sound is recorded for tests to read. Asked
// to, it also mixes what would be heard and keeps it, so that levels can be measured.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class Mixer;

struct StartedSound {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool operator==(const StartedSound&) const = default;
};

class SilentAudioBackend final : public AudioBackend {
 public:
  explicit SilentAudioBackend(Mixer& mixer) : mixer_(mixer) {}

  void update(float unscaledDt) override;
  void voiceStarted(const AudioClip& clip, float volume, float pitch, bool loop) override;

  const std::vector<StartedSound>& started() const { return started_; }
  void clearStarted() { started_.clear(); }

  // From the next update on, the mix is rendered and kept (interleaved stereo at the mixer's rate).
  void keepMix(bool keep = true) { keepMix_ = keep; }
  const std::vector<float>& mix() const { return mix_; }
  void clearMix() { mix_.clear(); }

 private:
  Mixer& mixer_;
  double carriedFrames_ = 0;  // the fraction of a frame left over from earlier updates
  std::vector<StartedSound> started_;
  bool keepMix_ = false;
  std::vector<float> mix_;
};

}  // namespace engine
