// Flat-shaded meshes seen through a camera, sorted back to front (painter's order) into a DrawList.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshPainter {
 public:
  // Light travels along this direction: from above, the left and behind the viewer.
  static constexpr Vec3 kLightDirection{0.36f, -0.72f, 0.59f};

  // Collects the mesh's faces that are in sight and face the camera.
  void add(const Mesh& mesh, const Mat4& model, const CameraView& camera);
  // Draws what was collected, farthest face first, and starts over. Edges on the outline of what
  // is seen (not shared by two faces drawn) fade out over a pixel.
  void draw(DrawList& list);

 private:
  struct Face {
    Vec2 corners[3];
    float depth;
    Color color;
    std::uint32_t order;  // ties keep the order faces came in
    std::uint8_t outline = 0;  // bit k: the edge from corner k to corner k + 1 is on the outline
  };
  // An edge of a face, its ends in a fixed order so that both faces sharing it give the same.
  struct Edge {
    Vec2 low, high;
    std::uint32_t face;
    std::uint8_t side;
  };
  void findOutline();

  std::vector<Face> faces_;
  std::vector<Edge> edges_;
};

}  // namespace engine
