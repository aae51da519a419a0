// Rectangle of a user-interface object in the usual anchor model: the anchors mark a region
// of the parent's rectangle, the size delta is added to that region's size, and the anchored
// position places the pivot relative to the anchors' reference point.
#pragma once

#include <array>

#include "platform/core/Transform.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Transform {
 public:
  RectTransform() : Transform(true) {}

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return storedLocalPosition_.xy(); }
  Vec3 anchoredPosition3D() const { return storedLocalPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setAnchoredPosition3D(Vec3 v);
  void setSizeDelta(Vec2 v);
  // Keeps the anchors and makes the rectangle `size` long along `axis`.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // World corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> worldCorners() const;

  // Local position that the anchored position gives under the current parent.
  Vec3 localPositionFromAnchors() const;
  void setLocalPositionKeepingAnchors(Vec3 local);

 private:
  Vec2 parentSize() const;
  Vec2 anchorReference() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
