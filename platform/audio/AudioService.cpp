/*
 * Keeps one process-wide audio system, which installAudio() creates and ties to the engine's
 * Render phase.
 */
#include "platform/audio/AudioService.h"

#include <memory>

#include "platform/core/Engine.h"

namespace engine {
namespace {
std::unique_ptr<AudioSystem>& installed() {
  static std::unique_ptr<AudioSystem> system;
  return system;
}
}  // namespace

AudioSystem& installAudio(Engine& engine, AudioOutput output) {
  installed() = std::make_unique<AudioSystem>(output);
  AudioSystem* system = installed().get();
  // The handler can outlive its system when a later install replaces it, so it compares pointers
  // before it dereferences one.
  engine.addPhaseHandler(FramePhase::Render, [system] {
    if (installed().get() == system) system->update(Time::unscaledDeltaTime());
  });
  return *system;
}

AudioSystem* currentAudio() { return installed().get(); }

}  // namespace engine
