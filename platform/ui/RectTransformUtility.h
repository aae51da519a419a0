// Conversions between screen points and rectangles. With no camera the rectangle is seen
// straight on: world x and y are screen x and y, as on a screen-space canvas. With a camera,
// points go through its projection, and a screen point becomes the point of the rectangle's
// plane that the camera's ray through it meets.
#pragma once

#include "platform/core/Camera.h"
#include "platform/core/RectTransform.h"

namespace engine::ui::RectTransformUtility {

Vec2 worldToScreenPoint(const Camera* camera, Vec3 world);
// The point of `rect`'s plane under `screen`, in `rect`'s local space; false when the plane is
// seen edge-on (or lies behind the camera).
bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera, Vec2& local);
bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera = nullptr);
// The screen-space box around the rectangle's world corners, seen with no camera.
Rect screenBounds(const RectTransform& rect);

// The same from a local rectangle and its local-to-world matrix, for walks that track both.
bool screenPointToLocalPoint(const Mat4& localToWorld, Vec2 screen, Vec2& local);
bool rectangleContainsScreenPoint(const Mat4& localToWorld, const Rect& local, Vec2 screen);
Rect screenBounds(const Mat4& localToWorld, const Rect& local);

}  // namespace engine::ui::RectTransformUtility
