// A sound source on a scene object: a clip, played, stopped, looped, at a volume and pitch.
// With playOnAwake it plays whenever it becomes live (its object activated).
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceHandle.h"
#include "platform/core/Component.h"
#include "platform/scene/CodecDeclarations.h"
#include "platform/scene/Describe.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void describe(engine::scene::TypeBuilder<AudioSource>& t);
  using ClipRef = std::shared_ptr<const AudioClip>;

  const ClipRef& clip() const { return clip_; }
  void setClip(ClipRef clip);
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool playOnAwake = true;

  void play();
  void stop();
  [[nodiscard]] bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceHandle voice();

  ClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  VoiceHandle voice_{};
};

// The global listener volume: multiplies every sound.
struct AudioListener {
  static void setVolume(float volume);
  [[nodiscard]] static float volume();
};

}  // namespace engine

namespace engine::scene {
// A clip by asset path: "sounds/pingSound.wav".
template <>
struct ValueCodec<std::shared_ptr<const AudioClip>> {
  [[nodiscard]] static bool read(const Json& j, std::shared_ptr<const AudioClip>& out, ReadContext& ctx);
};
}  // namespace engine::scene
