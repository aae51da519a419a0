// Every picture the game and the toolkit's gallery use, grouped by where they appear.
#pragma once

#include <vector>

#include "tools/art/Picture.h"

namespace art {

std::vector<Picture> gamePictures();     // craft, enemies, pickups, playfield
std::vector<Picture> controlPictures();  // buttons, panels, sliders, toggles
std::vector<Picture> iconPictures();     // white glyphs for buttons
std::vector<Picture> galleryPictures();  // frames, markers, pins, arrows, backgrounds
std::vector<Picture> itemPictures();     // fruit and inventory items

std::vector<Picture> allPictures();

}  // namespace art
