/*
 * Connects scene objects to the engine's audio system and reads their clips from scene files. A
 * source keeps its own clip, volume, pitch and loop setting, and voice() copies them to a mixer
 * voice when one is first needed. Without an audio system the settings are still stored, and
 * playing does nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioService.h"
#include "platform/scene/Registry.h"

namespace engine {

// Makes a new voice whenever the stored handle is no longer live and gives it all the stored
// settings, so callers need not know whether it was replaced.
VoiceHandle AudioSource::voice() {
  AudioSystem* audio = audioOf(engine());
  if (!audio) return {};
  if (!audio->isLive(voice_)) {
    voice_ = audio->createVoice();
    audio->setClip(voice_, clip_);
    audio->setVolume(voice_, volume_);
    audio->setPitch(voice_, pitch_);
    audio->setLoop(voice_, loop_);
  }
  return voice_;
}

// The setters store the value before calling voice(), so that a voice created there already starts
// with it.
void AudioSource::setClip(ClipRef clip) {
  clip_ = std::move(clip);
  if (AudioSystem* audio = audioOf(engine())) audio->setClip(voice(), clip_);
}

void AudioSource::setVolume(float volume) {
  // Out-of-range volumes are clamped, 1.5 to 1 for example; pitch is stored as given.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* audio = audioOf(engine())) audio->setVolume(voice(), volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = pitch;
  if (AudioSystem* audio = audioOf(engine())) audio->setPitch(voice(), pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* audio = audioOf(engine())) audio->setLoop(voice(), loop_);
}

void AudioSource::play() {
  if (AudioSystem* audio = audioOf(engine())) audio->play(voice());
}

void AudioSource::stop() {
  if (AudioSystem* audio = audioOf(engine())) audio->stop(voice());
}

// Asks about the stored handle directly, so a query does not create a voice.
bool AudioSource::isPlaying() const {
  AudioSystem* audio = audioOf(engine());
  return audio && audio->isPlaying(voice_);
}

// Runs at each enabling, so a source that is disabled and enabled again starts playing again.
void AudioSource::onEnable() {
  if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }

// Clearing the handle leaves nothing that refers to the destroyed voice.
void AudioSource::onDestroy() {
  if (AudioSystem* audio = audioOf(engine())) audio->destroyVoice(voice_);
  voice_ = {};
}

void AudioListener::setVolume(float volume) {
  if (AudioSystem* audio = currentAudio()) audio->setListenerVolume(volume);
}

// Full volume is reported when there is no audio system.
float AudioListener::volume() {
  AudioSystem* audio = currentAudio();
  return audio ? audio->listenerVolume() : 1.0f;
}

}  // namespace engine

namespace engine::scene {

// A JSON null clears the clip and counts as a successful read; a value that is no asset path fails
// and leaves `out` alone.
bool ValueCodec<std::shared_ptr<const AudioClip>>::read(const Json& j, std::shared_ptr<const AudioClip>& out,
                                                         ReadContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  std::string path;
  if (!readAssetPath(j, path, "a sound file path", ctx)) return false;
  // One clip per file, shared by every source that names it.
  static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
  // A file that failed to load is cached too, as its silent clip, so it is neither read nor logged
  // again. The cache holds its clips until the program exits.
  auto& slot = cache[path];
  if (!slot) slot = AudioClip::load(path);
  out = slot;
  return true;
}

}  // namespace engine::scene

using engine::AudioSource;

// The four properties go through their setters, so a value from a scene file is clamped and
// reaches the voice as one set in code does.
void AudioSource::describe(engine::scene::TypeBuilder<AudioSource>& t) {
  t.property("clip", &AudioSource::clip, &AudioSource::setClip);
  t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
  t.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
  t.property("loop", &AudioSource::loop, &AudioSource::setLoop);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.method("Play", &AudioSource::play);
  t.method("Stop", &AudioSource::stop);
}
