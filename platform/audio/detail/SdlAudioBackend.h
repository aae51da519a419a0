// Output to the default audio device through SDL; the device's thread renders the mixer.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/detail/Mixer.h"
#include "platform/core/Fault.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // The default device, or why there is none.
  static Result<std::unique_ptr<SdlAudioBackend>> open(Mixer& mixer);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void update(float) override {}
  void voiceStarted(const AudioClip&, float, float, bool) override {}

 private:
  explicit SdlAudioBackend(std::uint32_t device) : device_(device) {}
  std::uint32_t device_;
};

}  // namespace engine
