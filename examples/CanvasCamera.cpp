/*
 * Sets the camera's position from half the screen height and the tangent of half its field of
 * view, and again only once the screen size changes.
 */
#include "examples/CanvasCamera.h"

#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void CanvasCamera::face() {
  const engine::Camera* camera = getComponent<engine::Camera>();
  if (!camera || !engine::Engine::exists()) return;
  const engine::Vec2 screen = engine::Engine::current().screenSize();
  if (screen == facedScreen_) return;
  facedScreen_ = screen;
  // At 1080 pixels high and 60 degrees, 540 / tan(30°) puts z near -935.
  const float distance = screen.y * 0.5f / std::tan(camera->fieldOfView * 0.5f * engine::kDegToRad);
  transform().setPosition({screen.x * 0.5f, screen.y * 0.5f, -distance});
}

}  // namespace DeziDUzadu

void DeziDUzadu::CanvasCamera::describe([[maybe_unused]] engine::scene::TypeBuilder<CanvasCamera>& t) {}
