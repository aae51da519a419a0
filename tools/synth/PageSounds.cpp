// The browser build downloads no sounds: the page runs this small program in workers while the
// game downloads, and each clip it writes goes where the game looks for the desktop build's files.
#include <emscripten.h>

#include <string>

#include "tools/synth/ClipFiles.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int pageSoundCount() { return static_cast<int>(synth::clipCatalog().size()); }

// The catalogue's names are string literals, so they end in a NUL.
EMSCRIPTEN_KEEPALIVE const char* pageSoundName(int index) {
  return synth::clipCatalog()[static_cast<std::size_t>(index)].name.data();
}

// Writes clip `index` as /NAME.wav; false when it cannot be written.
EMSCRIPTEN_KEEPALIVE int writePageSound(int index) {
  const synth::ClipRecipe& recipe = synth::clipCatalog()[static_cast<std::size_t>(index)];
  return synth::writeClip(recipe, "/" + std::string(recipe.name) + ".wav") ? 1 : 0;
}
}
