// The game's two background loops.
#pragma once

#include "tools/synth/StereoBuffer.h"

namespace synth {

StereoBuffer musicMenu();  // calm: the main screen and the start of a run
StereoBuffer musicRun();   // livelier: once the run has scored

}  // namespace synth
