/*
 * Feeds small meshes through the mesh painter and examines the triangles that come out in a draw
 * list. Meshes are queued with a transform and a camera, and drawing turns the queue into flat
 * triangles. Faces and their soft outline share one list, so a helper tells them apart by vertex
 * alpha.
 */
#include "platform/render/detail/MeshPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace engine {
namespace {

CameraView squareCamera() {
  CameraView c;
  c.screenSize = {100, 100};
  return c;
}

// The cube is centred on the origin, so a triangle's own centre also points outwards. A positive
// dot product with the normal shows that the winding is right; a face wound the other way would be
// culled as turned away.
TEST(Mesh, CubeFacesPointOutwards) {
  Mesh cube = Mesh::cube(2, Color::white());
  ASSERT_EQ(cube.indices.size(), 36u);
  for (std::size_t i = 0; i < cube.indices.size(); i += 3) {
    Vec3 a = cube.positions[cube.indices[i]], b = cube.positions[cube.indices[i + 1]],
         c = cube.positions[cube.indices[i + 2]];
    Vec3 normal = (b - a).cross(c - a);
    EXPECT_GT(normal.dot((a + b + c) / 3), 0) << "triangle " << i / 3;
  }
}

// Triangles of the faces themselves; the outline's fading strips have transparent corners.
std::size_t solidTriangles(const DrawList& list) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
    bool solid = true;
    // One fully transparent corner is enough to mark the triangle as part of the outline.
    for (std::size_t k = 0; k < 3; ++k) solid = solid && list.vertices()[list.indices()[i + k]].color.a > 0;
    count += solid;
  }
  return count;
}

TEST(MeshPainter, DrawsOnlyFacesTurnedToTheCamera) {
  MeshPainter painter;
  painter.add(Mesh::cube(1, Color::white()), Mat4::trs({0, 0, 5}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  EXPECT_EQ(solidTriangles(list), 2u);  // seen straight on, only the front face
  // The count of 6 also shows that drawing emptied the queue: had the first cube stayed, its 2
  // triangles would make it 8.
  painter.add(Mesh::cube(1, Color::white()), Mat4::trs({0, 0, 5}, Quat::euler({30, 40, 0}), Vec3::one()), squareCamera());
  list.clear();
  painter.draw(list);
  EXPECT_EQ(solidTriangles(list), 6u);  // three faces
}

TEST(MeshPainter, OnlyTheOutlineFadesOut) {
  struct Case {
    Quat turn;
    std::size_t outlineEdges;
  };
  // Straight on, the front square's four sides (not its diagonal); turned, the hexagon of three faces.
  for (const Case& c : {Case{{}, 4}, Case{Quat::euler({30, 40, 0}), 6}}) {
    MeshPainter painter;
    painter.add(Mesh::cube(1, Color::white()), Mat4::trs({0, 0, 5}, c.turn, Vec3::one()), squareCamera());
    DrawList list;
    painter.draw(list);
    // What is left after the solid triangles is the outline, two triangles for an edge: 8 straight
    // on, 12 when turned.
    EXPECT_EQ(list.indices().size() / 3 - solidTriangles(list), c.outlineEdges * 2);
  }
}

// The near quad is added first, so plain insertion order would fail. Later triangles cover earlier
// ones, which puts green at the front of the list and red at the back. The colours are only
// compared with 0 because shading may change their strength.
TEST(MeshPainter, PaintsFarthestFirst) {
  MeshPainter painter;
  Color nearColor{1, 0, 0, 1}, farColor{0, 1, 0, 1};
  painter.add(Mesh::quad({1, 1}, nearColor), Mat4::trs({0, 0, 3}, {}, Vec3::one()), squareCamera());
  painter.add(Mesh::quad({1, 1}, farColor), Mat4::trs({0, 0, 8}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  ASSERT_EQ(solidTriangles(list), 4u);
  EXPECT_GT(list.vertices().front().color.g, 0);
  EXPECT_GT(list.vertices().back().color.r, 0);
}

TEST(MeshPainter, ShadesFacesByTheLight) {
  // Takes the red of the first vertex, which is enough because the quad is flat and white.
  auto brightness = [](const Quat& turn) {
    MeshPainter painter;
    painter.add(Mesh::quad({1, 1}, Color::white()), Mat4::trs({0, 0, 5}, turn, Vec3::one()), squareCamera());
    DrawList list;
    painter.draw(list);
    return list.vertices().front().color.r;
  };
  // Tilting the quad's face up towards the light above brightens it.
  EXPECT_GT(brightness(Quat::euler({30, 0, 0})), brightness(Quat::euler({-30, 0, 0})));
}

// The first quad, at depth 0.1, is dropped silently. The second has an index that points past its
// vertices and is refused with the one log line.
TEST(MeshPainter, SkipsFacesOutsideTheDepthRangeAndBadMeshes) {
  testing_support::LogCapture log;
  MeshPainter painter;
  painter.add(Mesh::quad({1, 1}, Color::white()), Mat4::trs({0, 0, 0.1f}, {}, Vec3::one()), squareCamera());
  Mesh broken = Mesh::quad({1, 1}, Color::white());
  broken.indices.push_back(9);
  painter.add(broken, Mat4::trs({0, 0, 5}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  EXPECT_TRUE(list.indices().empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
