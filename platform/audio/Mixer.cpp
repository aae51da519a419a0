/*
 * Carries main-thread requests to the render side and the voices' state back. Each queued command
 * gets a rising sequence number in send(); applyCommands() runs the commands in that order before
 * a block, and publish() reports after it how far each voice has got. Comparing these numbers
 * tells queries whether the published state is current, and tells releaseRetiredClips() which
 * replaced clips the render side has let go.
 */
#include "platform/audio/detail/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Identity below the knee, so ordinary mixes pass untouched; above it the sum bends smoothly
// towards ±1 instead of being cut flat.
float softClip(float x) {
  constexpr float kKnee = 0.75f;
  float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  // The curve leaves the knee with slope 1, so there is no corner, and levels off at 1: an input
  // of 1.0 gives 0.75 + 0.25 * tanh(1), about 0.94.
  return std::copysign(kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee)), x);
}

}  // namespace

Mixer::Mixer() { retired_.reserve(kVoiceCount); }

void Mixer::setClip(int voice, std::shared_ptr<const AudioClip> clip) {
  Request& request = requests_[voice];
  // Setting the same clip again sends nothing, so a playing voice carries on.
  if (request.clip == clip) return;
  // If the command is dropped, the request must keep the old clip, because the render side still
  // holds a raw pointer to it.
  if (!send(Command::Kind::SetClip, voice, clip.get())) return;
  if (request.clip) retired_.push_back({std::move(request.clip), request.lastSequence});
  request.clip = std::move(clip);
  request.playing = false;
}

void Mixer::play(int voice) {
  // Predicts what MixerVoice::play() will decide: a missing or empty clip does not start.
  if (send(Command::Kind::Play, voice))
    requests_[voice].playing = requests_[voice].clip && !requests_[voice].clip->empty();
}

void Mixer::stop(int voice) {
  if (send(Command::Kind::Stop, voice)) requests_[voice].playing = false;
}

void Mixer::setVolume(int voice, float volume) {
  controls_[voice].volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

void Mixer::setPitch(int voice, float pitch) {
  // At 0 a voice holds its position; negative speeds also become 0, so it never runs backwards.
  controls_[voice].pitch.store(std::clamp(pitch, 0.0f, kMaxPitch), std::memory_order_relaxed);
}

void Mixer::setLoop(int voice, bool loop) { controls_[voice].loop.store(loop, std::memory_order_relaxed); }

void Mixer::setListenerVolume(float volume) {
  listenerVolume_.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

bool Mixer::isPlaying(int voice) const {
  const Controls& controls = controls_[voice];
  // Acquire pairs with the release in publish(): once the sequence has caught up, the flag read
  // below is at least as new as that command.
  if (controls.appliedSequence.load(std::memory_order_acquire) < requests_[voice].lastSequence)
    return requests_[voice].playing;
  return controls.playing.load(std::memory_order_relaxed);
}

float Mixer::playbackTime(int voice) const {
  const Controls& controls = controls_[voice];
  // Every command restarts or stops the voice, so a pending one means the start of the clip.
  if (controls.appliedSequence.load(std::memory_order_acquire) < requests_[voice].lastSequence) return 0.0f;
  // The position counts clip frames, so at pitch 2 one second of output adds two seconds here.
  return static_cast<float>(controls.position.load(std::memory_order_relaxed) / kMixerSampleRate);
}

void Mixer::releaseRetiredClips() {
  std::uint64_t applied = appliedSequence_.load(std::memory_order_acquire);
  std::erase_if(retired_, [applied](const RetiredClip& retired) { return retired.sequence <= applied; });
}

bool Mixer::send(Command::Kind kind, int voice, const AudioClip* clip) {
  std::uint64_t sequence = nextSequence_;
  if (!commands_.push({kind, static_cast<std::uint16_t>(voice), sequence, clip})) {
    if (!reportedFullQueue_) log("audio: the mixer's command queue is full; sound commands are dropped");
    reportedFullQueue_ = true;
    return false;
  }
  reportedFullQueue_ = false;
  // Only a queued command uses up a number; otherwise queries would wait for one that is never
  // applied.
  ++nextSequence_;
  requests_[voice].lastSequence = sequence;
  return true;
}

void Mixer::applyCommands() {
  while (auto command = commands_.pop()) {
    MixerVoice& voice = voices_[command->voice];
    switch (command->kind) {
      case Command::Kind::SetClip:
        voice.setClip(command->clip);
        break;
      case Command::Kind::Play:
        voice.play();
        break;
      case Command::Kind::Stop:
        voice.stop();
        break;
    }
    appliedToVoice_[command->voice] = command->sequence;
    // The voice no longer reads the clip it had, so the main thread may free it.
    appliedSequence_.store(command->sequence, std::memory_order_release);
  }
}

void Mixer::publish() {
  for (int i = 0; i < kVoiceCount; ++i) {
    Controls& controls = controls_[i];
    controls.position.store(voices_[i].position(), std::memory_order_relaxed);
    controls.playing.store(voices_[i].playing(), std::memory_order_relaxed);
    // Stored last, so that a reader who sees this sequence also sees the position and flag that go
    // with it.
    controls.appliedSequence.store(appliedToVoice_[i], std::memory_order_release);
  }
}

void Mixer::render(std::span<float> interleavedStereo) {
  applyCommands();
  // Voices add to the buffer, so it has to start at zero.
  std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
  std::size_t frames = interleavedStereo.size() / kMixerChannels;
  float listener = listenerVolume_.load(std::memory_order_relaxed);
  for (int i = 0; i < kVoiceCount; ++i) {
    const Controls& controls = controls_[i];
    voices_[i].mixInto(interleavedStereo.data(), frames, controls.pitch.load(std::memory_order_relaxed),
                       controls.loop.load(std::memory_order_relaxed),
                       controls.volume.load(std::memory_order_relaxed) * listener);
  }
  for (float& sample : interleavedStereo) sample = softClip(sample);
  publish();
}

void Mixer::advance(std::size_t frames) {
  applyCommands();
  for (int i = 0; i < kVoiceCount; ++i) {
    const Controls& controls = controls_[i];
    // No gain is needed without sound, but pitch and loop still decide where a voice ends or
    // wraps.
    voices_[i].advance(frames, controls.pitch.load(std::memory_order_relaxed),
                       controls.loop.load(std::memory_order_relaxed));
  }
  publish();
}

}  // namespace engine
