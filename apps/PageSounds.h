// The browser build downloads no sounds: the page makes them at start with the code that makes the
// desktop build's files, which keeps megabytes out of the first load.
#pragma once

#ifdef __EMSCRIPTEN__
#include "tools/synth/ClipFiles.h"
#endif

inline bool makePageSounds() {
#ifdef __EMSCRIPTEN__
  return synth::writeEveryClip("/assets/sounds");
#else
  return true;  // the build made them
#endif
}
