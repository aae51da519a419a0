// The craft's sound cues, played by name through one audio source.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"

namespace rebound {

enum class AudioType : std::int32_t {
  pingSound = 0,
  gameOverSound = 1,
  playersizesound = 2,
  playerScoreSound = 3,
  BlastSound = 4,
  PowerupSound = 5,
};

// The name of a cue, which is also the name of its clip.
std::string_view audioTypeName(AudioType type);

class PlayerAudioController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<PlayerAudioController>& t);
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::AudioSource::ClipRef> audioClips;

  void PlayeAudio(AudioType audioType);
};

}  // namespace rebound
