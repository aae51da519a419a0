// How well every text and icon of a scene stands out from what is drawn beneath it, measured from
// the rendered pixels: the frame as it is, and again with every text and icon made transparent.
// Under each laid-out text (or icon), the pixels at the cores of its strokes are compared with the
// same pixels beneath; the mark's ratio is the weakest tenth of them, so a few odd pixels do not
// count and a poor stretch does.
#pragma once

#include <string>
#include <vector>

#include "platform/app/Harness.h"

namespace gallery_testing {

// Text at least this large stands out enough at 3:1 (24 and 18.7 bold CSS pixels on a phone that
// shows the 1080-unit screen 400 CSS pixels wide); other text needs 4.5:1, and icons 3:1.
constexpr float kLargeText = 65, kLargeBoldText = 50;
constexpr float kTextContrast = 4.5f, kLargeContrast = 3;

struct MarkContrast {
  std::string path;  // "Canvas/TitleBar/Back/Row/Caption"
  std::string what;  // the text, or the icon's picture
  float ratio = 0;
  float required = 0;
};

// The visible texts and icons at or below `within` (the whole scene when null), each with its
// ratio; marks that draw nothing (hidden, faded out, covered) are left out.
std::vector<MarkContrast> measureContrast(engine::Harness& h, const engine::SceneObject* within = nullptr);

}  // namespace gallery_testing
