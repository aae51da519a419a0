#include "platform/audio/detail/SdlAudioBackend.h"

#include <SDL.h>

#include <cstddef>
#include <string>

#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

constexpr int kDeviceBufferFrames = 512;  // about 11 ms at the mixer rate

Fault noDevice() { return Fault(std::string("audio: no audio device (") + SDL_GetError() + "); sound is silent"); }

void renderMixer(void* mixer, Uint8* stream, int length) {
  auto* samples = reinterpret_cast<float*>(stream);
  static_cast<Mixer*>(mixer)->render({samples, static_cast<std::size_t>(length) / sizeof(float)});
}

}  // namespace

Result<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::open(Mixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice();
  SDL_AudioSpec wanted{};
  wanted.freq = kMixerSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kMixerChannels;
  wanted.samples = kDeviceBufferFrames;
  wanted.callback = renderMixer;
  wanted.userdata = &mixer;
  // No allowed changes: SDL converts our format to whatever the device wants.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    Fault fault = noDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fault;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
