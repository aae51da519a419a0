// Scene fields of the components that the engine core defines (the core knows no scene files).
#include "platform/core/Camera.h"
#include "platform/scene/Registry.h"

using engine::Camera;

REGISTER_COMPONENT(Camera) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClip", &Camera::nearClip);
  t.field("farClip", &Camera::farClip);
  t.field("background", &Camera::background);
}
