/*
 * Checks how CameraView turns a world point into screen pixels plus a depth along the view. The
 * cases share one camera at (1, 2, 3) with a 90 degree view and a 200 by 100 screen, so each
 * expected pixel can be worked out by hand.
 */
#include "platform/render/CameraView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

CameraView testCamera() {
  CameraView c;
  c.position = {1, 2, 3};
  c.fieldOfView = 90;
  c.screenSize = {200, 100};
  return c;
}

TEST(CameraView, ProjectsThroughTheScreenCentre) {
  Vec3 p = testCamera().worldToScreen({1, 2, 13});
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 50, 1e-3);
  EXPECT_NEAR(p.z, 10, 1e-4);
}

TEST(CameraView, FieldOfViewSpansTheScreenHeight) {
  // At depth 10 a 90° view reaches 10 up and, on a 2:1 screen, 20 across.
  CameraView c = testCamera();
  EXPECT_NEAR(c.worldToScreen({1, 12, 13}).y, 100, 1e-3);
  EXPECT_NEAR(c.worldToScreen({1, -8, 13}).y, 0, 1e-3);
  EXPECT_NEAR(c.worldToScreen({21, 2, 13}).x, 200, 1e-3);
}

TEST(CameraView, TurningTheCameraMovesTheWorldTheOtherWay) {
  CameraView c = testCamera();
  c.rotation = Quat::euler({0, 10, 0});  // turn right
  EXPECT_LT(c.worldToScreen({1, 2, 13}).x, 100);
  // Five units along the turned forward axis is straight ahead again, so the point returns to the
  // centre column with depth 5.
  Vec3 ahead = c.worldToScreen(c.position + c.rotation * Vec3{0, 0, 5});
  EXPECT_NEAR(ahead.x, 100, 1e-3);
  EXPECT_NEAR(ahead.z, 5, 1e-4);
}

TEST(CameraView, DepthTellsWhatIsInSight) {
  CameraView c = testCamera();
  EXPECT_LT(c.worldToScreen({1, 2, 0}).z, 0);  // behind
  EXPECT_FALSE(c.inDepthRange(c.worldToScreen({1, 2, 3.1f}).z));
  EXPECT_TRUE(c.inDepthRange(c.worldToScreen({1, 2, 50}).z));
  EXPECT_FALSE(c.inDepthRange(c.worldToScreen({1, 2, 2000}).z));
}

TEST(CameraView, ProjectionMapsThePlanesToDepthZeroAndOne) {
  CameraView c = testCamera();
  Mat4 p = c.projection();
  // For a point on the view axis x and y are 0, so only the z and w rows of the column-major
  // matrix count, and their quotient is the depth after the divide.
  auto clipDepth = [&](float z) { return (p.m[10] * z + p.m[14]) / (p.m[11] * z + p.m[15]); };
  EXPECT_NEAR(clipDepth(c.nearPlane), 0, 1e-5);
  EXPECT_NEAR(clipDepth(c.farPlane), 1, 1e-5);
}

}  // namespace
}  // namespace engine
