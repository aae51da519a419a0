// Keeps panels that open beside an anchor (tooltips, pop-ups, notifications) inside the canvas
// they are drawn on. Panels are measured at their full size, whatever scale their show
// animation has reached, so a panel placed while it grows in ends where it will stand.
//
//   if (auto area = canvasArea(object())) { flipInto(panel, *area); clampInto(panel, *area); }
#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

// The world rectangle of the outermost canvas above `element` (or on it); none without one.
std::optional<engine::Rect> canvasArea(const engine::SceneObject& element);

// The panel's world rectangle at a local scale of 1.
engine::Rect fullSizeArea(const engine::RectTransform& panel);

// On each axis on which the panel leaves `area`, mirrors its pivot when that makes it leave by
// less: the panel then opens on the other side of the point it is placed at.
void flipInto(engine::RectTransform& panel, engine::Rect area);

// The least shift that brings `r` inside `area`; where `r` is the larger, its left and top edges
// come inside.
engine::Vec2 shiftInto(engine::Rect r, engine::Rect area);

// Moves the panel by the least that brings it inside `area`. A panel larger than the area keeps
// its left and top edges inside, where reading starts.
void clampInto(engine::RectTransform& panel, engine::Rect area);

}  // namespace DeziDUzadu
