/*
 * Turns a component's shape fields into a mesh and measures the box that mesh fills in the world.
 * The mesh is built on demand and kept beside copies of the values it came from, so repeated calls
 * return it until one of them differs. Bounds are taken from that same mesh, vertex by vertex.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"

namespace engine {

// Both corners are read before center and size change, since each corner derives from both. With
// center 0, size 2 and p at 3 on one axis, the corners become -1 and 3, giving center 1 and size
// 4.
void Bounds::encapsulate(Vec3 p) {
  Vec3 lo = min(), hi = max();
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  center = (lo + hi) * 0.5f;
  size = hi - lo;
}

// builtCount_ starts at the largest size_t, so the first call builds whatever the other fields
// hold.
const Mesh& MeshRenderer::mesh() const {
  std::size_t count = positions.size() + indices.size();
  if (builtShape_ != shape || !(builtSize_ == size) || !(builtColor_ == color) || builtCount_ != count) {
    switch (shape) {
      case MeshShape::Cube:
        mesh_ = Mesh::cube(1, color);
        for (Vec3& p : mesh_.positions) p = Vec3::scale(p, size);
        break;
      case MeshShape::Quad:
        mesh_ = Mesh::quad({size.x, size.y}, color);
        break;
      case MeshShape::Custom:
        mesh_ = Mesh{positions, indices, color};
        break;
    }
    builtShape_ = shape;
    builtSize_ = size;
    builtColor_ = color;
    builtCount_ = count;
  }
  return mesh_;
}

Bounds MeshRenderer::worldBounds() const {
  const Mesh& m = mesh();
  const Mat4& world = transform().localToWorld();
  // An empty mesh gives a box of no size at the object's position, and positions[0] below is never
  // read.
  if (m.positions.empty()) return {transform().position(), {}};
  Bounds b{world.transformPoint(m.positions[0]), {}};
  for (const Vec3& p : m.positions) b.encapsulate(world.transformPoint(p));
  return b;
}

}  // namespace engine

using engine::MeshRenderer;

void MeshRenderer::describe(engine::scene::TypeBuilder<MeshRenderer>& t) {
  // The numbers must match the order in which MeshShape declares its values.
  engine::scene::registerEnum<engine::MeshShape>("MeshShape", {{"Cube", 0}, {"Quad", 1}, {"Custom", 2}});
  t.field("shape", &MeshRenderer::shape);
  t.field("size", &MeshRenderer::size);
  t.field("color", &MeshRenderer::color);
  t.field("positions", &MeshRenderer::positions);
  t.field("indices", &MeshRenderer::indices);
}
