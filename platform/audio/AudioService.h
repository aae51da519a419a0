// The audio system of an engine, in its context, that the engine's audio sources play through.
#pragma once

#include "platform/audio/AudioSystem.h"

namespace engine {

class Engine;

// Makes the audio system of `engine` (replacing an earlier one) and updates it every frame.
AudioSystem& installAudio(Engine& engine, AudioOutput output);
// The engine's audio system, or nothing: its audio sources then stay silent.
AudioSystem* audioOf(Engine& engine);
// The current engine's.
AudioSystem* currentAudio();

}  // namespace engine
