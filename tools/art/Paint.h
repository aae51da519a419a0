// Colour sources for filling shapes: flat colours and gradients over picture space.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace art {

using engine::Color;
using engine::Vec2;

using Paint = std::function<Color(Vec2)>;

struct ColorStop {
  float at;  // 0 to 1 along the gradient, ascending
  Color color;
};

Paint solid(Color color);
Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
Paint radial(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace art
