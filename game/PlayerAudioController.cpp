/*
 * Finds the clip for a cue by name: the cue becomes a string, and the first clip in the list
 * bearing that name is set on the one source and played. A clip therefore has to be named exactly
 * as its cue, and since there is a single source, a new cue takes the place of the clip set
 * before.
 */
#include "game/PlayerAudioController.h"

#include <stdexcept>

#include "platform/scene/Registry.h"

namespace rebound {

std::string_view audioTypeName(AudioType type) {
  switch (type) {
    case AudioType::pingSound: return "pingSound";
    case AudioType::gameOverSound: return "gameOverSound";
    case AudioType::playersizesound: return "playersizesound";
    case AudioType::playerScoreSound: return "playerScoreSound";
    case AudioType::BlastSound: return "BlastSound";
    case AudioType::PowerupSound: return "PowerupSound";
  }
  // Reached only by a value outside the enum, such as a 6 cast to AudioType.
  throw std::out_of_range("AudioType");
}

void PlayerAudioController::PlayeAudio(AudioType audioType) {
  std::string_view wanted = audioTypeName(audioType);
  // Stays empty when no name matches, and is still set on the source in place of the former clip.
  engine::AudioSource::ClipRef chosen;
  for (const auto& clip : audioClips)
    if (clip && clip->name() == wanted) {
      chosen = clip;
      break;
    }
  if (!audioSource) return;
  audioSource->setClip(chosen);
  audioSource->play();
}

void PlayerAudioController::describe(engine::scene::TypeBuilder<PlayerAudioController>& t) {
  // These names and numbers repeat the enum in the header; change both together.
  engine::scene::registerEnum<AudioType>("AudioType", {{"pingSound", 0},
                                                       {"gameOverSound", 1},
                                                       {"playersizesound", 2},
                                                       {"playerScoreSound", 3},
                                                       {"BlastSound", 4},
                                                       {"PowerupSound", 5}});
  t.field("audioSource", &PlayerAudioController::audioSource);
  t.field("audioClips", &PlayerAudioController::audioClips);
  t.method("PlayeAudio", &PlayerAudioController::PlayeAudio);
}

}  // namespace rebound
