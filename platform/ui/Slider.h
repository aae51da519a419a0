// A value between a minimum and a maximum, set by pressing or dragging along the slider (the
// handle's container, or else the fill's, is the track) and by the arrow keys along its
// direction while selected. The fill rectangle's anchors (or a filled image's fill amount)
// and the handle's anchors follow the normalised value.
#pragma once

#include "platform/core/RectTransform.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static void describe(engine::scene::TypeBuilder<Slider>& t);
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  SceneEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); raises onValueChanged on a change.
  void setValue(float value) { set(value, true); }
  void setValueWithoutNotify(float value) { set(value, false); }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void setNormalizedValue(float value);
  // Changing the range keeps the value inside it quietly.
  float minValue() const { return minValue_; }
  void setMinValue(float value);
  float maxValue() const { return maxValue_; }
  void setMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  Ref<RectTransform> fillRect() const { return fillRect_; }
  void setFillRect(Ref<RectTransform> rect);
  Ref<RectTransform> handleRect() const { return handleRect_; }
  void setHandleRect(Ref<RectTransform> rect);

  // Along its own axis, automatic navigation moves the value instead of the selection.
  [[nodiscard]] Selectable* findSelectableOnLeft() const override;
  [[nodiscard]] Selectable* findSelectableOnRight() const override;
  [[nodiscard]] Selectable* findSelectableOnUp() const override;
  [[nodiscard]] Selectable* findSelectableOnDown() const override;

  void onPointerDown(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void onMove(AxisEventData& eventData) override;
  void onEnable() override;

 private:
  void set(float value, bool sendCallback);
  void updateVisuals();
  void updateDrag(const PointerEventData& eventData);
  bool mayDrag(const PointerEventData& eventData) const;
  RectTransform* track() const;
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float stepSize() const { return wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1f; }
  // A press on the handle keeps the point of the handle under the pointer.
  Vec2 grabOffset_;

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine::ui
