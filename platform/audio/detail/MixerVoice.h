// The renderer's side of one mixer voice: the clip it plays, where it is, and the gain it last used.
// Touched only by the thread that renders.
#pragma once

#include <cstddef>

#include "platform/audio/AudioClip.h"

namespace engine {

class MixerVoice {
 public:
  // A new clip stops the voice.
  void setClip(const AudioClip* clip);
  // From the first frame; a voice without a clip, or with an empty one, stays silent.
  void play();
  void stop();

  // Adds `frames` stereo frames to `out`, resampled by `pitch`, with the gain moving linearly from the
  // last block's to `gain` (a started voice begins at `gain`), then advances.
  void mixInto(float* out, std::size_t frames, float pitch, bool loop, float gain);
  // Moves on by `frames` output frames without producing sound.
  void advance(std::size_t frames, float pitch, bool loop);

  bool playing() const { return playing_; }
  double position() const { return position_; }  // in clip frames

 private:
  const AudioClip* clip_ = nullptr;
  double position_ = 0;
  bool playing_ = false;
  bool started_ = false;  // since the last block: no gain ramp, which would fade its attack in
  float gain_ = 0;
};

}  // namespace engine
