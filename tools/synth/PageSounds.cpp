// The browser build downloads no sounds: its page calls this before the program starts, and every
// clip is written where the program looks for the desktop build's files.
#include <emscripten.h>

#include "tools/synth/ClipFiles.h"

extern "C" EMSCRIPTEN_KEEPALIVE int makePageSounds() { return synth::writeEveryClip("/assets/sounds") ? 1 : 0; }
