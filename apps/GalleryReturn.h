// The gallery's way back from the game: the game knows nothing of the gallery, so when the gallery
// opens the game's scene it lays its own Back button over it (assets/scenes/templates/GalleryReturn.json),
// the one of its title bars, which takes a finger back to the menu as Escape does.
#pragma once

#include "platform/core/Engine.h"

// From now on, each time the scene "Game" is built it gets the Back button as well. Call it once the
// scene files are installed.
void layGalleryReturnOverGame(engine::Engine& engine);
