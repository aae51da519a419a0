// Where the mixer's sound goes: a device, or nowhere (headless).
#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Main thread, once per frame, with the frame's real (unscaled) duration in seconds.
  virtual void update(float unscaledDt) = 0;
  // Main thread: a voice was started with these settings.
  virtual void voiceStarted(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
};

}  // namespace engine
