// The game's and the toolkit's short sounds.
#pragma once

#include "tools/synth/StereoBuffer.h"

namespace synth {

StereoBuffer pingSound();         // a bounce off a boundary: short and light, it plays constantly
StereoBuffer gameOverSound();     // a falling, sagging phrase
StereoBuffer playerSizeSound();   // a rising whoop
StereoBuffer playerScoreSound();  // a two-note coin chime
StereoBuffer blastSound();        // a soft explosion: thump and rushing noise
StereoBuffer powerupSound();      // a fast rising arpeggio
StereoBuffer levelUp();           // a short fanfare
StereoBuffer uiClick();
StereoBuffer uiOpen();
StereoBuffer uiClose();

}  // namespace synth
