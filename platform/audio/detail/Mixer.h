// Our mixer: a fixed set of voices summed into interleaved float stereo at kMixerSampleRate.
//
// Two threads meet here. The main thread controls voices (clip, play, stop, volume, pitch, loop) and
// asks whether they play; the render side (the device's audio thread, or the main thread itself when
// output is silent) calls render() or advance(). Play, stop and clip changes travel through a
// lock-free single-producer single-consumer ring; volume, pitch and loop are single atomics, so a tween
// that sets the pitch every frame costs one store. The render side publishes each voice's state back
// through atomics. Until it has applied the main thread's latest command for a voice, queries answer
// with what that command asked for, so play() followed by isPlaying() is true at once.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/detail/MixerVoice.h"
#include "platform/audio/detail/SpscRing.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kVoiceCount = 64;
  static constexpr float kMaxPitch = 8.0f;

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Main thread; `voice` is in [0, kVoiceCount).
  // A new clip stops the voice. The mixer keeps the clip alive while the render side may read it.
  void setClip(int voice, std::shared_ptr<const AudioClip> clip);
  void play(int voice);  // from the start of the clip
  void stop(int voice);
  void setVolume(int voice, float volume);  // clamped to [0, 1]
  void setPitch(int voice, float pitch);    // playback speed, clamped to [0, kMaxPitch]
  void setLoop(int voice, bool loop);
  void setListenerVolume(float volume);  // multiplies every voice, clamped to [0, 1]

  const std::shared_ptr<const AudioClip>& clip(int voice) const { return requests_[voice].clip; }
  float volume(int voice) const { return controls_[voice].volume.load(std::memory_order_relaxed); }
  float pitch(int voice) const { return controls_[voice].pitch.load(std::memory_order_relaxed); }
  bool loop(int voice) const { return controls_[voice].loop.load(std::memory_order_relaxed); }
  float listenerVolume() const { return listenerVolume_.load(std::memory_order_relaxed); }
  [[nodiscard]] bool isPlaying(int voice) const;
  float playbackTime(int voice) const;  // seconds into the clip

  // Main thread, once per frame: lets go of replaced clips that the render side can no longer read.
  void releaseRetiredClips();

  // Render side. Fills the buffer (its size is twice the frame count) with the next frames of the mix.
  void render(std::span<float> interleavedStereo);
  // Moves every voice on by `frames` as if they had been rendered, without producing sound.
  void advance(std::size_t frames);

 private:
  struct Command {
    enum class Kind : std::uint8_t { SetClip, Play, Stop };
    Kind kind;
    std::uint16_t voice;
    std::uint64_t sequence;
    const AudioClip* clip;
  };
  // Main thread's view of a voice.
  struct Request {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t lastSequence = 0;  // of the latest command sent for this voice
    bool playing = false;            // what that command asked for
  };
  // Shared between the threads, each field written by one side only.
  struct Controls {
    std::atomic<float> volume{1.0f};
    std::atomic<float> pitch{1.0f};
    std::atomic<bool> loop{false};
    std::atomic<std::uint64_t> appliedSequence{0};  // render side: latest command applied
    std::atomic<bool> playing{false};               // render side
    std::atomic<double> position{0};                // render side, in clip frames
  };
  struct RetiredClip {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t sequence;  // of the command that replaced it
  };

  bool send(Command::Kind kind, int voice, const AudioClip* clip = nullptr);
  void applyCommands();
  void publish();

  SpscRing<Command, 1024> commands_;
  std::array<Controls, kVoiceCount> controls_;
  std::atomic<float> listenerVolume_{1.0f};
  std::atomic<std::uint64_t> appliedSequence_{0};  // render side: latest command applied

  std::array<Request, kVoiceCount> requests_;
  std::vector<RetiredClip> retired_;
  std::uint64_t nextSequence_ = 1;
  bool reportedFullQueue_ = false;

  std::array<MixerVoice, kVoiceCount> voices_;
  std::array<std::uint64_t, kVoiceCount> appliedToVoice_{};
};

}  // namespace engine
