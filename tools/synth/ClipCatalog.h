// Every clip the synthesiser makes, by the name the game and the toolkit load it by.
#pragma once

#include <span>
#include <string_view>

#include "tools/synth/StereoBuffer.h"

namespace synth {

struct ClipRecipe {
  std::string_view name;
  StereoBuffer (*render)();
  float peak;  // loudness after normalising; below 1 so that nothing clips
};

std::span<const ClipRecipe> clipCatalog();

// Rendered and normalised to its peak.
StereoBuffer renderClip(const ClipRecipe& recipe);

}  // namespace synth
