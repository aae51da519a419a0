// A flat-shaded mesh drawn in the world through the main camera: a cube, a quad, or triangles
// given by the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Describe.h"

namespace engine {

// Axis-aligned bounds in world space.
struct Bounds {
  Vec3 center;
  Vec3 size;
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  void encapsulate(Vec3 point);
};

enum class MeshShape { Cube, Quad, Custom };

class MeshRenderer : public Component {
 public:
  static void describe(engine::scene::TypeBuilder<MeshRenderer>& t);
  MeshShape shape = MeshShape::Cube;
  Vec3 size{1, 1, 1};  // edge lengths of the cube or quad, in model units
  Color color = Color::white();
  std::vector<Vec3> positions;          // Custom: the vertices
  std::vector<std::uint32_t> indices;   // Custom: three a triangle

  // The mesh in model space (rebuilt when the fields changed).
  const Mesh& mesh() const;
  // The mesh's bounds after the object's world placement.
  Bounds worldBounds() const;

 private:
  mutable Mesh mesh_;
  mutable MeshShape builtShape_ = MeshShape::Custom;
  mutable Vec3 builtSize_{};
  mutable Color builtColor_{};
  mutable std::size_t builtCount_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
