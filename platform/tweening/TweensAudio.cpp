// The pitch tween of an audio source (the game's power-up music).
#include "platform/audio/AudioSource.h"
#include "platform/tweening/Tweens.h"

namespace engine {

TweenHandle Tweens::pitch(AudioSource& source, float to, float seconds) {
  Ref<AudioSource> ref(&source);
  return value(ref, [ref](float pitch) { ref->setPitch(pitch); }, source.pitch(), to, seconds);
}

}  // namespace engine
