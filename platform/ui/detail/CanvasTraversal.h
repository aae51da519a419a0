// What the drawing walk and the raycaster share: the canvases in drawing order, and how an
// object's groups, masks and nested canvas change what its graphic and its children inherit.
// The walks visit every object of a canvas, so these are small plain values. Internal to this
// folder.
#pragma once

#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine::ui::traversal {

struct Inherited {
  float alpha;
  bool blocksRaycasts;
  bool clipped;
  Rect clip;  // screen space, when clipped
};
inline constexpr Inherited kNothingAbove{1, true, false, {}};

// The user-interface components of one object that matter to drawing and rays.
struct Node {
  Graphic* graphic;      // the first live graphic
  bool startsOwnCanvas;  // a live canvas that sorts on its own
  bool graphicHidden;    // a mask that hides its graphic
  bool masksChildren;
  Rect rect;       // local; empty for an object without a rectangle
  Rect mask;       // screen space, when it masks its children
  Inherited self;  // for the object's own graphic
};

// `parentSize` is the size of the parent's rectangle: walks pass it down instead of letting
// every rectangle climb to the root to find it.
void read(SceneObject& object, const Inherited& above, Vec2 parentSize, Node& node);
// What the object's children inherit.
Inherited forChildren(const Node& node);
// What a canvas that sorts on its own inherits from the objects above it.
Inherited inheritedAt(Canvas& canvas);
Vec2 parentSizeOf(const SceneObject& object);
// Canvases of `scene` that sort on their own, in drawing order (sorting order, then hierarchy).
const std::vector<Canvas*>& canvasesInDrawOrder(Scene& scene);

}  // namespace engine::ui::traversal
