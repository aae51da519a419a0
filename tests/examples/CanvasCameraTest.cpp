#include "examples/CanvasCamera.h"

#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

// Points of the canvas plane show at their own screen pixels, upright, on a taller phone, on a
// landscape window, and after the screen turned.
TEST(CanvasCamera, ShowsTheCanvasPlaneOneWorldUnitAScreenPixelOnEveryShape) {
  Harness h;
  buildFromText(h, R"({"objects": [{"name": "Camera", "tag": "MainCamera",
    "components": [{"type": "Camera", "fieldOfView": 50}, {"type": "CanvasCamera"}]}]})");
  const Camera& camera = component<Camera>(h, "Camera");
  for (Vec2 window : {Vec2{540, 960}, Vec2{390, 844}, Vec2{960, 540}, Vec2{540, 960}}) {
    h.setWindow(window);
    h.step();
    const Vec2 screen = h.engine().screenSize();
    for (Vec2 point : {Vec2{0, 0}, screen, Vec2{screen.x * 0.25f, screen.y * 0.75f}}) {
      const Vec3 shown = camera.worldToScreenPoint({point.x, point.y, 0});
      EXPECT_NEAR(shown.x, point.x, 0.05f) << window.x << " x " << window.y;
      EXPECT_NEAR(shown.y, point.y, 0.05f) << window.x << " x " << window.y;
    }
  }
}

}  // namespace
}  // namespace examples_test
