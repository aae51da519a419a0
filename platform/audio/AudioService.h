// The audio system that the components of the current engine play through.
#pragma once

#include "platform/audio/AudioSystem.h"

namespace engine {

class Engine;

// Makes the audio system for `engine` (replacing an earlier one) and updates it every frame.
AudioSystem& installAudio(Engine& engine, AudioOutput output);
// The installed audio system, or nothing: audio sources then stay silent.
AudioSystem* currentAudio();

}  // namespace engine
