// Triangles that a mesh graphic draws, in its local space: vertices with position, uv and
// colour, and indices three a triangle, optionally textured by a sprite.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace engine::ui {

struct UIVertex {
  Vec2 position;
  Vec2 uv;
  Color color = Color::white();
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  Sprite sprite;  // none: plain colour

  // Keeps the capacity, so that rebuilding a mesh does not allocate.
  void clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint32_t addVertex(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // A rectangle with the whole picture on it.
  void addQuad(const Rect& r, Color color) {
    std::uint32_t a = addVertex(r.min(), color, {0, 0});
    std::uint32_t b = addVertex({r.x, r.yMax()}, color, {0, 1});
    std::uint32_t c = addVertex(r.max(), color, {1, 1});
    std::uint32_t d = addVertex({r.xMax(), r.y}, color, {1, 0});
    addTriangle(a, b, c);
    addTriangle(c, d, a);
  }
};

}  // namespace engine::ui
