/*
 * Keeps an engine's audio system in its context and updates it in the render phase with unscaled
 * time, so slowed or paused game time does not stretch it.
 */
#include "platform/audio/AudioService.h"

#include <memory>

#include "platform/core/Engine.h"

namespace engine {
namespace {
struct AudioService {
  explicit AudioService(Engine& engine) {
    engine.addPhaseHandler(FramePhase::Render, [this, &engine] {
      if (system) system->update(static_cast<float>(engine.clock().unscaledDeltaTime));
    });
  }
  std::unique_ptr<AudioSystem> system;
};
}  // namespace

AudioSystem& installAudio(Engine& engine, AudioOutput output) {
  // Held by reference, so the update handler sees the replacement. Pointers and references to the
  // earlier system end here.
  std::unique_ptr<AudioSystem>& system = engine.context<AudioService>().system;
  system.reset();  // one device at a time
  system = std::make_unique<AudioSystem>(output);
  return *system;
}

// Looks without creating, so the result is null until installAudio() has run.
AudioSystem* audioOf(Engine& engine) {
  AudioService* service = engine.findContext<AudioService>();
  return service ? service->system.get() : nullptr;
}

AudioSystem* currentAudio() { return Engine::exists() ? audioOf(Engine::current()) : nullptr; }

}  // namespace engine
