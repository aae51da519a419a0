#include "platform/render/MeshPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedLog.h"

namespace engine {
namespace {

CameraView squareCamera() {
  CameraView c;
  c.screenSize = {100, 100};
  return c;
}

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

TEST(MeshPainter, DrawsOnlyFacesTurnedToTheCamera) {
  MeshPainter painter;
  painter.add(Mesh::cube(1, Color::white()), Mat4::trs({0, 0, 5}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  EXPECT_EQ(list.indices().size(), 2u * 3);  // seen straight on, only the front face
  painter.add(Mesh::cube(1, Color::white()), Mat4::trs({0, 0, 5}, Quat::euler({30, 40, 0}), Vec3::one()), squareCamera());
  list.clear();
  painter.draw(list);
  EXPECT_EQ(list.indices().size(), 6u * 3);  // three faces
}

TEST(MeshPainter, PaintsFarthestFirst) {
  MeshPainter painter;
  Color nearColor{1, 0, 0, 1}, farColor{0, 1, 0, 1};
  painter.add(Mesh::quad({1, 1}, nearColor), Mat4::trs({0, 0, 3}, {}, Vec3::one()), squareCamera());
  painter.add(Mesh::quad({1, 1}, farColor), Mat4::trs({0, 0, 8}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  ASSERT_EQ(list.vertices().size(), 4u * 3);
  EXPECT_GT(list.vertices().front().color.g, 0);
  EXPECT_GT(list.vertices().back().color.r, 0);
}

TEST(MeshPainter, ShadesFacesByTheLight) {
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

TEST(MeshPainter, SkipsFacesOutsideTheDepthRangeAndBadMeshes) {
  testing::CapturedLog log;
  MeshPainter painter;
  painter.add(Mesh::quad({1, 1}, Color::white()), Mat4::trs({0, 0, 0.1f}, {}, Vec3::one()), squareCamera());
  Mesh broken = Mesh::quad({1, 1}, Color::white());
  broken.indices.push_back(9);
  painter.add(broken, Mat4::trs({0, 0, 5}, {}, Vec3::one()), squareCamera());
  DrawList list;
  painter.draw(list);
  EXPECT_TRUE(list.indices().empty());
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
