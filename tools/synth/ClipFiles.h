// The clips as WAV files, the form the engine loads them in.
#pragma once

#include <filesystem>

#include "tools/synth/ClipCatalog.h"

namespace synth {

// False when the file cannot be written.
bool writeClip(const ClipRecipe& recipe, const std::filesystem::path& file);
// Every clip of the catalogue as <folder>/<name>.wav; false (naming the file on standard error)
// at the first that cannot be written.
bool writeEveryClip(const std::filesystem::path& folder);

}  // namespace synth
