#include "tools/synth/ClipCatalog.h"

#include <array>

#include "tools/synth/Music.h"
#include "tools/synth/SoundEffects.h"

namespace synth {

std::span<const ClipRecipe> clipCatalog() {
  // Peaks chosen for loudness over the music (the scene plays both at 0.8): every cue stands
  // within 4 dB above it, the ping, heard at every bounce, level with it; the game's sound test
  // measures them.
  static constexpr std::array recipes{
      ClipRecipe{"pingSound", pingSound, 0.35f},
      ClipRecipe{"gameOverSound", gameOverSound, 0.25f},
      ClipRecipe{"playersizesound", playerSizeSound, 0.6f},
      ClipRecipe{"playerScoreSound", playerScoreSound, 0.42f},
      ClipRecipe{"BlastSound", blastSound, 0.7f},
      ClipRecipe{"PowerupSound", powerupSound, 0.35f},
      ClipRecipe{"LevelUp", levelUp, 0.52f},
      ClipRecipe{"MusicMenu", musicMenu, 0.55f},
      ClipRecipe{"MusicRun", musicRun, 0.55f},
      ClipRecipe{"UiClick", uiClick, 0.45f},
      ClipRecipe{"UiOpen", uiOpen, 0.5f},
      ClipRecipe{"UiClose", uiClose, 0.5f},
  };
  return recipes;
}

StereoBuffer renderClip(const ClipRecipe& recipe) {
  StereoBuffer clip = recipe.render();
  clip.normalise(recipe.peak);
  return clip;
}

}  // namespace synth
