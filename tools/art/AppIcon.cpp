/*
 * Fills a square canvas with a radial gradient, then draws the catalogue picture named craft over
 * its middle.
 */
#include "tools/art/AppIcon.h"

#include <algorithm>

#include "tools/art/Catalogue.h"
#include "tools/art/Palette.h"
#include "tools/art/PictureFiles.h"

namespace art {

Canvas appIcon(int size) {
  const float s = static_cast<float>(size);
  Canvas icon(size, size);
  const Vec2 centre{s * 0.5f, s * 0.5f};
  icon.fill(roundedBox(centre, centre, 0), radial({s * 0.4f, s * 0.35f}, s * 0.8f, palette::indigo, palette::navy));
  const auto pictures = gamePictures();
  const auto craft = std::find_if(pictures.begin(), pictures.end(), [](const Picture& p) { return p.name == "craft"; });
  // The middle 60 %: inside the circle that the most cutting mask keeps.
  const float shown = s * 0.6f;
  // The catalogue must contain craft, as the search result is used directly. For size 100 the
  // picture covers 20 to 80 both ways.
  icon.draw(render(*craft), {centre.x - shown * 0.5f, centre.y - shown * 0.5f, shown, shown});
  return icon;
}

}  // namespace art
