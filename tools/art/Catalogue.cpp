/*
 * Calls the group functions in a fixed order and moves their pictures into one list, game pictures
 * first and items last.
 */
#include "tools/art/Catalogue.h"

#include <iterator>

namespace art {

std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  for (auto group : {gamePictures, controlPictures, iconPictures, galleryPictures, itemPictures}) {
    std::vector<Picture> pictures = group();
    all.insert(all.end(), std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
  }
  return all;
}

}  // namespace art
