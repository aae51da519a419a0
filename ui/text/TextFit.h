// A check that a scene's texts fit: every active text whose laid-out lines leave its rectangle
// (across on a text that wraps, down on one that truncates, where lines are lost) or leave the
// nearest card or mask above it (an image, a Mask or a RectMask2D) is reported, with its path and
// what stands out. A text wholly outside the mask above it is hidden, and passes; so does the
// value typed into an input field (its mask clips it, and the field slides it while editing).
// Scene authors and tests run it on a scene at rest and after the interactions that change texts
// (a long typed value, an expanded entry).
//
//   for (const TextOverflow& o : overflowingTexts(scene)) log(o.path + ": " + o.problem);
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

struct TextOverflow {
  std::string path;     // "Canvas/Report/Output"
  std::string problem;  // what leaves what, by how many pixels
};

// Half a pixel is rounding, not overflow. With `padding`, lines that come closer to their card's
// edges than that fraction of their font's size are reported too: text against an edge reads as
// cut.
std::vector<TextOverflow> overflowingTexts(const engine::Scene& scene, float tolerance = 0.5f, float padding = 0);

// Where the text's lines stand in the world: aligned in its rectangle, as large as the text
// measurer makes them.
engine::Rect laidOutLines(const engine::ui::Text& text);

}  // namespace DeziDUzadu
