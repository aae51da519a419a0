// One picture of the set: its file name, size and the function that draws it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/art/Canvas.h"

namespace art {

// Fixed edges of a nine-sliced picture in pixels; bottom and top as the picture is shown.
struct NineSlice {
  int left, bottom, right, top;
};

struct Picture {
  std::string name;
  int width;
  int height;
  std::function<void(Canvas&)> draw;
  std::optional<NineSlice> border = {};
  // A colour the engine typically tints the picture with; only the contact sheet uses it.
  Color previewTint = Color::white();
};

}  // namespace art
