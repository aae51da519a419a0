#include "platform/render/Mesh.h"

namespace engine {

Mesh Mesh::cube(float size, Color color) {
  float h = size * 0.5f;
  Mesh mesh;
  mesh.color = color;
  // Corner i has x, y, z at +h where bits 0, 1, 2 of i are set.
  for (int i = 0; i < 8; ++i) mesh.positions.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
  mesh.indices = {
      0, 2, 3, 0, 3, 1,  // -z
      5, 7, 6, 5, 6, 4,  // +z
      4, 6, 2, 4, 2, 0,  // -x
      1, 3, 7, 1, 7, 5,  // +x
      2, 6, 7, 2, 7, 3,  // +y
      4, 0, 1, 4, 1, 5,  // -y
  };
  return mesh;
}

Mesh Mesh::quad(Vec2 size, Color color) {
  Vec2 h = size * 0.5f;
  return {{{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}}, {0, 1, 2, 0, 2, 3}, color};
}

}  // namespace engine
