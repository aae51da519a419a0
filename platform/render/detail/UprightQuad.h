// Two triangles (a, b, c), (a, c, d) over an axis-aligned rectangle in one colour, its texture
// coordinates aligned the same way: what the shape builders and text make of every upright quad,
// and what backends draw as a plain rectangle copy.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

struct UprightQuad {
  Rect rect;  // screen space
  Rect uv;
  Color color;
};

// The quad made by the six indices from `first`, if they make one.
std::optional<UprightQuad> uprightQuad(const DrawList& list, std::uint32_t first);

}  // namespace engine
