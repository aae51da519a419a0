/*
 * Drives the mixer from frame times on the caller's thread, where a device would pull blocks
 * itself, and records started sounds.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/detail/Mixer.h"

namespace engine {

void SilentAudioBackend::update(float unscaledDt) {
  if (!(unscaledDt > 0)) unscaledDt = 0;  // also catches NaN
  double frames = carriedFrames_ + static_cast<double>(unscaledDt) * kMixerSampleRate;
  double whole = std::floor(frames);
  // Carrying the fraction prevents drift: two updates of 800.5 frames move the voices by 800, then
  // 801.
  carriedFrames_ = frames - whole;
  auto count = static_cast<std::size_t>(whole);
  if (!keepMix_) return mixer_.advance(count);
  // New blocks are appended, so mix_ grows until clearMix().
  std::size_t start = mix_.size();
  mix_.resize(start + count * kMixerChannels);
  mixer_.render(std::span<float>(mix_).subspan(start));
}

void SilentAudioBackend::voiceStarted(const AudioClip& clip, float volume, float pitch, bool loop) {
  started_.push_back({clip.name(), volume, pitch, loop});
}

}  // namespace engine
