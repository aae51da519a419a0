// The engine's sound service: owns the mixer and its output, and hands out voices by handle. An audio
// source component keeps one VoiceHandle and forwards its clip, play, stop, volume, pitch and loop
// here. Main thread only. A stale or empty handle is ignored (and never plays).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/VoiceHandle.h"

namespace engine {

class Mixer;

enum class AudioOutput {
  Device,  // the audio device, or silent output when there is none
  Silent,  // headless: nothing is heard, voices still advance with the frame times
};

class AudioSystem {
 public:
  explicit AudioSystem(AudioOutput output);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // An empty handle, after one log line, when every voice is taken.
  [[nodiscard]] VoiceHandle createVoice();
  void destroyVoice(VoiceHandle voice);
  // Whether `voice` names a voice that is still in use.
  [[nodiscard]] bool isLive(VoiceHandle voice) const;

  void setClip(VoiceHandle voice, std::shared_ptr<const AudioClip> clip);  // stops the voice
  void play(VoiceHandle voice);  // from the start; records the start on the silent output
  void stop(VoiceHandle voice);
  void setVolume(VoiceHandle voice, float volume);  // [0, 1]
  void setPitch(VoiceHandle voice, float pitch);    // playback speed; cheap enough for every frame
  void setLoop(VoiceHandle voice, bool loop);
  [[nodiscard]] bool isPlaying(VoiceHandle voice) const;
  float playbackTime(VoiceHandle voice) const;  // seconds into the clip

  void setListenerVolume(float volume);  // [0, 1], multiplies every voice
  float listenerVolume() const;

  // Once per frame with the frame's real duration.
  void update(float unscaledDt);

  // The headless output and its record of started sounds; nullptr when a device plays.
  SilentAudioBackend* silentOutput() { return silent_; }

 private:
  // Declared before the output so that the device stops before the mixer goes away.
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioBackend> output_;
  SilentAudioBackend* silent_ = nullptr;
  std::vector<std::uint32_t> generations_;  // of each voice; odd while the voice is in use
  std::vector<int> freeVoices_;
  int freeCount_ = 0;
};

}  // namespace engine
