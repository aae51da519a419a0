/*
 * Recognises six indices that draw an upright rectangle in a single colour and returns its
 * position, uv and colour, or nothing for other shapes.
 */
#include "platform/render/detail/UprightQuad.h"

namespace engine {

std::optional<UprightQuad> uprightQuad(const DrawList& list, std::uint32_t first) {
  // `first` must be followed by at least five more indices.
  const std::uint32_t* i = list.indices().data() + first;
  if (i[3] != i[0] || i[4] != i[2]) return std::nullopt;
  const Vertex &a = list.vertices()[i[0]], &b = list.vertices()[i[1]], &c = list.vertices()[i[2]],
               &d = list.vertices()[i[5]];
  // Exact comparison is meant: slightly turned quads do not qualify, nor do mirrored or empty
  // ones. Corners (10, 20) and (30, 50) give a rectangle 20 wide and 30 high.
  bool upright = a.position.x == b.position.x && b.position.y == c.position.y && c.position.x == d.position.x &&
                 d.position.y == a.position.y && a.position.x < c.position.x && a.position.y < c.position.y;
  bool uvAligned = a.uv.x == b.uv.x && b.uv.y == c.uv.y && c.uv.x == d.uv.x && d.uv.y == a.uv.y &&
                   a.uv.x < c.uv.x && a.uv.y < c.uv.y;
  bool oneColor = a.color == b.color && a.color == c.color && a.color == d.color;
  if (!upright || !uvAligned || !oneColor) return std::nullopt;
  return UprightQuad{{a.position.x, a.position.y, c.position.x - a.position.x, c.position.y - a.position.y},
                     {a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y},
                     a.color};
}

}  // namespace engine
