// A view onto a larger content rectangle, moved by dragging (with inertia) and by the wheel.
// The normalised position per axis runs from 0 (content's left or bottom end in view) to 1
// (its right or top end). An axis whose content is not larger than the viewport has no range:
// it reads 0 horizontally and 1 vertically (the content rests at its start, as text is read)
// and setting it does nothing. Movement past the ends is free (Unrestricted), springs back
// (Elastic) or is stopped (Clamped). The content is meant to be a child of the viewport: its
// anchored position moves in the viewport's units. Movement runs on the real clock.
#pragma once

#include "platform/core/RectTransform.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static void describe(engine::scene::TypeBuilder<ScrollRect>& t);
  enum class MovementType { Unrestricted, Elastic, Clamped };

  SceneEvent<Vec2> onValueChanged;  // the normalised position, after it changed in a frame

  Ref<RectTransform> content() const { return content_; }
  void setContent(Ref<RectTransform> content) { content_ = content; }
  // The visible window; when unset, this object's rectangle.
  Ref<RectTransform> viewport() const { return viewport_; }
  void setViewport(Ref<RectTransform> viewport) { viewport_ = viewport; }
  // Whether the user may scroll along each axis.
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void setMovementType(MovementType type) { movementType_ = type; }
  // Seconds an elastic overshoot takes to settle.
  float elasticity() const { return elasticity_; }
  void setElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  // Fraction of the velocity kept after one second of coasting.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = clamp01(rate); }
  // Units moved per wheel notch.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void setScrollSensitivity(float units) { scrollSensitivity_ = units; }

  // Units per second of the content while it coasts or springs.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity) { velocity_ = velocity; }
  void stopMovement() { velocity_ = {}; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedAlong(0); }
  void setHorizontalNormalizedPosition(float position) { setNormalizedAlong(position, 0); }
  float verticalNormalizedPosition() const { return normalizedAlong(1); }
  void setVerticalNormalizedPosition(float position) { setNormalizedAlong(position, 1); }

  void onInitializePotentialDrag(PointerEventData& eventData) override;
  void onBeginDrag(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onEndDrag(PointerEventData& eventData) override;
  void onScroll(PointerEventData& eventData) override;
  void onLateUpdate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* viewRect() const;
  // The view's and the content's boxes in the view's space; the content's at least as large as
  // the view, grown around its pivot.
  void updateBounds() const;
  // What moving the content by `delta` would need to be pulled back by.
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentAnchoredPosition(Vec2 position);
  float normalizedAlong(int axis) const;
  void setNormalizedAlong(float position, int axis);
  void rememberState();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 20;

  Vec2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  mutable Bounds viewBounds_, contentBounds_;
  Bounds previousView_, previousContent_;
  Vec2 previousPosition_;
};

}  // namespace engine::ui
