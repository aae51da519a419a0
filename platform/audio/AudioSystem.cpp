/*
 * Turns handles into mixer slots and passes a request on only while its handle is live. Slots come
 * from a stack of free indices, and a generation counter per slot tells successive owners apart.
 * Voice settings go straight to the mixer; update() then moves the output on and frees the clips
 * that the mixer has finished with.
 */
#include "platform/audio/AudioSystem.h"

#include <string>

#include "platform/audio/detail/Mixer.h"
#include "platform/audio/detail/SdlAudioBackend.h"
#include "platform/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput output)
    : mixer_(std::make_unique<Mixer>()), generations_(Mixer::kVoiceCount), freeVoices_(Mixer::kVoiceCount) {
  if (output == AudioOutput::Device) {
    if (auto device = SdlAudioBackend::open(*mixer_)) output_ = *std::move(device);
    else log(device.fault().message());
  }
  // Also reached when the device failed to open, so there is an output either way. silent_ only
  // observes the object that output_ owns.
  if (!output_) {
    auto silent = std::make_unique<SilentAudioBackend>(*mixer_);
    silent_ = silent.get();
    output_ = std::move(silent);
  }
  // Hand out low slots first.
  for (int i = 0; i < Mixer::kVoiceCount; ++i) freeVoices_[freeCount_++] = Mixer::kVoiceCount - 1 - i;
}

AudioSystem::~AudioSystem() = default;

VoiceHandle AudioSystem::createVoice() {
  if (freeCount_ == 0) {
    log("audio: all " + std::to_string(Mixer::kVoiceCount) + " voices are in use; a new sound source stays silent");
    return {};
  }
  int index = freeVoices_[--freeCount_];
  // The increment makes the generation odd: a slot's first owner gets 1, destroyVoice() moves it
  // to 2, and the next owner gets 3.
  return {static_cast<std::uint32_t>(index), ++generations_[index]};
}

void AudioSystem::destroyVoice(VoiceHandle voice) {
  if (!isLive(voice)) return;
  int index = static_cast<int>(voice.index);
  // Dropping the clip also stops the voice; the resets below give the slot's next owner the
  // defaults.
  mixer_->setClip(index, nullptr);
  mixer_->setVolume(index, 1.0f);
  mixer_->setPitch(index, 1.0f);
  mixer_->setLoop(index, false);
  ++generations_[index];
  freeVoices_[freeCount_++] = index;
}

void AudioSystem::setClip(VoiceHandle voice, std::shared_ptr<const AudioClip> clip) {
  if (isLive(voice)) mixer_->setClip(static_cast<int>(voice.index), std::move(clip));
}

void AudioSystem::play(VoiceHandle voice) {
  if (!isLive(voice)) return;
  int index = static_cast<int>(voice.index);
  mixer_->play(index);
  // Reports the mixer's clamped values: a volume set as 1.5 arrives as 1.
  if (const auto& clip = mixer_->clip(index))
    output_->voiceStarted(*clip, mixer_->volume(index), mixer_->pitch(index), mixer_->loop(index));
}

void AudioSystem::stop(VoiceHandle voice) {
  if (isLive(voice)) mixer_->stop(static_cast<int>(voice.index));
}

void AudioSystem::setVolume(VoiceHandle voice, float volume) {
  if (isLive(voice)) mixer_->setVolume(static_cast<int>(voice.index), volume);
}

void AudioSystem::setPitch(VoiceHandle voice, float pitch) {
  if (isLive(voice)) mixer_->setPitch(static_cast<int>(voice.index), pitch);
}

void AudioSystem::setLoop(VoiceHandle voice, bool loop) {
  if (isLive(voice)) mixer_->setLoop(static_cast<int>(voice.index), loop);
}

bool AudioSystem::isPlaying(VoiceHandle voice) const {
  return isLive(voice) && mixer_->isPlaying(static_cast<int>(voice.index));
}

float AudioSystem::playbackTime(VoiceHandle voice) const {
  return isLive(voice) ? mixer_->playbackTime(static_cast<int>(voice.index)) : 0.0f;
}

void AudioSystem::setListenerVolume(float volume) { mixer_->setListenerVolume(volume); }

float AudioSystem::listenerVolume() const { return mixer_->listenerVolume(); }

void AudioSystem::update(float unscaledDt) {
  // The output goes first: silent output applies queued commands here, so clips they replaced can
  // be freed in the same call.
  output_->update(unscaledDt);
  mixer_->releaseRetiredClips();
}

bool AudioSystem::isLive(VoiceHandle voice) const {
  // The odd test rejects the default handle, whose generation 0 would otherwise match a slot 0
  // that was never used.
  return voice.index < generations_.size() && (voice.generation & 1) && generations_[voice.index] == voice.generation;
}

}  // namespace engine
