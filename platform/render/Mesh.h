// A flat-coloured triangle mesh in its own model space.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Triangles face outwards where their corners run clockwise seen from outside.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;  // three a triangle
  Color color = Color::white();

  // Centred on the origin, edges `size` long.
  [[nodiscard]] static Mesh cube(float size, Color color);
  // In the x-y plane, centred, facing -z (towards a camera looking along +z).
  [[nodiscard]] static Mesh quad(Vec2 size, Color color);
};

}  // namespace engine
