/*
 * Turns meshes into shaded, flat-coloured screen triangles and draws them back to front, without a
 * depth buffer. Adding a mesh culls, projects and lights its triangles and queues the survivors;
 * drawing sorts the queue, marks the edges that no other queued triangle shares, and emits
 * triangles with soft borders on those edges. The queue spans all meshes added since the last
 * draw, so add every mesh of a view before drawing, or they will not be sorted against each other.
 * Drawing empties the queue.
 */
#include "platform/render/detail/MeshPainter.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/detail/Shapes.h"

namespace engine {
namespace {

constexpr float kAmbient = 0.35f;  // faces turned from the light still read as solid

// Gives both directions of an edge the same low and high end, so that two triangles sharing it can
// be matched.
bool before(Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

}  // namespace

void MeshPainter::add(const Mesh& mesh, const Mat4& model, const CameraView& camera) {
  Vec3 towardsLight = -kLightDirection.normalized();
  // Checks all indices before queueing anything, so a bad mesh is left out whole rather than drawn
  // in part.
  for (std::uint32_t index : mesh.indices)
    if (index >= mesh.positions.size()) {
      log("MeshPainter: index " + std::to_string(index) + " is past the mesh's " +
          std::to_string(mesh.positions.size()) + " positions; mesh not drawn");
      return;
    }
  // One or two leftover indices are ignored. Writing `i + 2 < size` avoids subtracting from an
  // unsigned size that may be 0.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec3 world[3];
    for (int k = 0; k < 3; ++k) world[k] = model.transformPoint(mesh.positions[mesh.indices[i + k]]);
    // Taken from the transformed corners, so uneven scaling needs no separate normal matrix. The
    // corner order sets its direction.
    Vec3 normal = (world[1] - world[0]).cross(world[2] - world[0]).normalized();
    if (normal.dot(camera.position - world[0]) <= 0) continue;  // turned away
    Face face{};
    bool inSight = true;
    for (int k = 0; k < 3; ++k) {
      Vec3 screen = camera.worldToScreen(world[k]);
      // There is no clipping against the depth range: one corner outside it drops the whole
      // triangle.
      inSight = inSight && camera.inDepthRange(screen.z);
      face.corners[k] = screen.xy();
      face.depth += screen.z / 3;
    }
    if (!inSight) continue;
    // Runs from 0.35 to 1. A face with a dot product of 0.5 gets 0.35 + 0.65 * 0.5 = 0.675. Alpha
    // is left undimmed below.
    float light = kAmbient + (1 - kAmbient) * std::max(0.0f, normal.dot(towardsLight));
    face.color = {mesh.color.r * light, mesh.color.g * light, mesh.color.b * light, mesh.color.a};
    face.order = static_cast<std::uint32_t>(faces_.size());
    faces_.push_back(face);
  }
}

void MeshPainter::draw(DrawList& list) {
  // Not stable_sort: that one allocates a buffer every call.
  std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) {
    // Farthest first by mean corner depth, so nearer triangles paint over. The unique `order`
    // settles ties, keeping the result the same from frame to frame.
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  findOutline();
  for (const Face& face : faces_) {
    std::uint32_t first = list.addVertex(face.corners[0], {0, 0}, face.color);
    list.addVertex(face.corners[1], {0, 0}, face.color);
    list.addVertex(face.corners[2], {0, 0}, face.color);
    list.addTriangle(kWhiteTexture, first, first + 1, first + 2);
    for (int k = 0; k < 3; ++k)
      if (face.outline & (1 << k)) {
        // The edge from corner k to the next, with the corner opposite it; for k = 2 that is
        // corner 2 to corner 0, opposite corner 1.
        Vertex a{face.corners[k], {0, 0}, face.color}, b{face.corners[(k + 1) % 3], {0, 0}, face.color};
        addFeather(list, kWhiteTexture, a, b, face.corners[(k + 2) % 3]);
      }
  }
  faces_.clear();
}

// Marks the edges that occur once among the queued triangles. A quad facing the camera has six
// edges, two of them the same diagonal, so its four sides are marked and no feather is drawn
// across its middle. Edges next to a culled triangle also occur once, which yields the silhouette.
// The match is on exact floats: corners with the same index go through the same arithmetic and
// come out identical.
void MeshPainter::findOutline() {
  edges_.clear();
  for (std::uint32_t f = 0; f < faces_.size(); ++f)
    for (std::uint8_t k = 0; k < 3; ++k) {
      Vec2 a = faces_[f].corners[k], b = faces_[f].corners[(k + 1) % 3];
      edges_.push_back(before(a, b) ? Edge{a, b, f, k} : Edge{b, a, f, k});
    }
  auto key = [](const Edge& e) { return std::array<float, 4>{e.low.x, e.low.y, e.high.x, e.high.y}; };
  std::sort(edges_.begin(), edges_.end(), [&](const Edge& a, const Edge& b) { return key(a) < key(b); });
  // Sorting has put equal edges side by side, so checking the neighbour on either side is enough.
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    bool shared = (i > 0 && key(edges_[i - 1]) == key(edges_[i])) ||
                  (i + 1 < edges_.size() && key(edges_[i + 1]) == key(edges_[i]));
    if (!shared) faces_[edges_[i].face].outline |= static_cast<std::uint8_t>(1 << edges_[i].side);
  }
}

}  // namespace engine
