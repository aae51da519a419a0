/*
 * Renders catalogue clips one at a time and writes each as a 16-bit stereo WAV, stopping at the
 * first failure.
 */
#include "tools/synth/ClipFiles.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "tools/synth/Units.h"
#include "tools/synth/WavWriter.h"

namespace synth {

bool writeClip(const ClipRecipe& recipe, const std::filesystem::path& file) {
  StereoBuffer clip = renderClip(recipe);
  return writeWav16(file, clip.samples(), 2, kSampleRate);
}

bool writeEveryClip(const std::filesystem::path& folder) {
  std::error_code error;
  // The error code overload reports failure without throwing; a missing folder then shows up as a
  // failed write of the first clip.
  std::filesystem::create_directories(folder, error);
  for (const ClipRecipe& recipe : clipCatalog()) {
    const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
    if (!writeClip(recipe, file)) {
      std::fprintf(stderr, "synth: cannot write %s\n", file.string().c_str());
      return false;
    }
  }
  return true;
}

}  // namespace synth
