// Whether the player holds the screen: the primary mouse button or a finger is down, and that
// press did not start on a control of the user interface (a tap on the music button is not a
// hold of the screen).
#pragma once

namespace rebound {

bool screenHeld();

}  // namespace rebound
