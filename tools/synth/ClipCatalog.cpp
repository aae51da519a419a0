#include "tools/synth/ClipCatalog.h"

#include <array>

#include "tools/synth/Music.h"
#include "tools/synth/SoundEffects.h"

namespace synth {

std::span<const ClipRecipe> clipCatalog() {
  // Music sits lower than the cues so that a cue over it stays clear of the mixer's limiter.
  static constexpr std::array recipes{
      ClipRecipe{"pingSound", pingSound, 0.55f},
      ClipRecipe{"gameOverSound", gameOverSound, 0.75f},
      ClipRecipe{"playersizesound", playerSizeSound, 0.6f},
      ClipRecipe{"playerScoreSound", playerScoreSound, 0.65f},
      ClipRecipe{"BlastSound", blastSound, 0.85f},
      ClipRecipe{"PowerupSound", powerupSound, 0.65f},
      ClipRecipe{"LevelUp", levelUp, 0.75f},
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
