// Finds what a pointer is over: the top-most graphic under a screen point, in drawing order,
// that takes rays (raycast target on), lies inside its clip and is not under a canvas group
// that lets rays through.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

Graphic* raycast(Scene& scene, Vec2 screenPoint);

}  // namespace engine::ui
