// Slider: the clamped value, its visuals, pointer dragging and arrow-key steps.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {
// Keeps one number inside a range and mirrors it in the anchors of a fill and a handle. Presses
// and drags become a fraction of the track in updateDrag and reach set through setNormalizedValue;
// arrow keys reach it from onMove as steps. There the value is clamped, rounded if needed, stored
// and drawn before listeners hear of it. Changes to the range or rounding run the value through
// set silently, then redraw.
void setAlong(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Gives nullptr when the rectangle is unset or its object has no parent.
RectTransform* parentRect(const Ref<RectTransform>& rect) {
  SceneObject* parent = rect ? rect->object().parent() : nullptr;
  return parent ? parent->rectTransform() : nullptr;
}
}  // namespace

void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);  // the scene may have set the value before the range
  // Needed although set also draws: set returns early when the value is unchanged, and the anchors
  // must still be brought into line. The range and rounding setters redraw for the same reason.
  updateVisuals();
}

void Slider::set(float value, bool sendCallback) {
  // The ends are sorted because std::clamp requires low <= high, and a minimum above the maximum
  // is accepted here.
  float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = std::round(v);
  // An unchanged result ends here without an event, so a listener that sets the same value again
  // does not loop. The test uses the rounded value: with whole numbers, dragging from 3 to 3.4
  // changes nothing.
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (sendCallback) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  // Avoids dividing by zero on an empty range. A backwards range still works: from 10 to 0, a
  // value of 7 gives (7 - 10) / (0 - 10) = 0.3.
  if (approximately(minValue_, maxValue_)) return 0;
  return clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

// Notifies listeners, as it goes through setValue. With whole numbers from 0 to 10, 0.26 becomes
// 2.6 and is stored as 3.
void Slider::setNormalizedValue(float value) { setValue(lerp(minValue_, maxValue_, value)); }

void Slider::setMinValue(float value) {
  minValue_ = value;
  set(value_, false);
  updateVisuals();
}

void Slider::setMaxValue(float value) {
  maxValue_ = value;
  set(value_, false);
  updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  set(value_, false);
  updateVisuals();
}

void Slider::setDirection(Direction direction) {
  direction_ = direction;
  updateVisuals();
}

void Slider::setFillRect(Ref<RectTransform> rect) {
  fillRect_ = rect;
  updateVisuals();
}

void Slider::setHandleRect(Ref<RectTransform> rect) {
  handleRect_ = rect;
  updateVisuals();
}

void Slider::updateVisuals() {
  // The position along the axis measured from the left or bottom. At 0.3 in RightToLeft, v is 0.7:
  // the fill spans 0.7 to 1 and both handle anchors sit at 0.7. Across the axis both stay
  // stretched from 0 to 1.
  float v = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Image* image = fill->object().getComponent<Image>();
    // A filled image keeps its full anchors and shows the value by its fill amount, which takes
    // the normalised value without reversal.
    if (image && image->type() == Image::Type::Filled)
      image->setFillAmount(normalizedValue());
    else if (reversed())
      setAlong(anchorMin, axis(), v);
    else
      setAlong(anchorMax, axis(), v);
    // Anchors are written only when they differ, so an unchanged redraw does not touch the
    // transform.
    if (fill->anchorMin() != anchorMin || fill->anchorMax() != anchorMax) fill->setAnchors(anchorMin, anchorMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    setAlong(anchorMin, axis(), v);
    setAlong(anchorMax, axis(), v);
    if (handle->anchorMin() != anchorMin || handle->anchorMax() != anchorMax) handle->setAnchors(anchorMin, anchorMax);
  }
}

RectTransform* Slider::track() const {
  if (RectTransform* r = parentRect(handleRect_)) return r;
  return parentRect(fillRect_);
}

bool Slider::mayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && isInteractable() && eventData.button == PointerButton::Left;
}

void Slider::updateDrag(const PointerEventData& eventData) {
  RectTransform* area = track();
  if (!area) return;
  Rect r = area->rect();
  Vec2 local;
  // A track without length along the axis would divide by zero, and a pointer that cannot be
  // mapped onto it has no position; both leave the value alone.
  if (r.size()[axis()] <= 0 || !eventData.localPosition(*area, local)) return;
  // With a track from -100 to 100, a pointer at 60 and a grab offset of 10, this gives (60 + 100 -
  // 10) / 200 = 0.75, or a normalised value of 0.25 when reversed. Clamping holds the value at an
  // end when the pointer runs past it.
  float v = clamp01((local - r.min() - grabOffset_)[axis()] / r.size()[axis()]);
  setNormalizedValue(reversed() ? 1 - v : v);
}

void Slider::onPointerDown(PointerEventData& eventData) {
  if (!mayDrag(eventData)) return;
  Selectable::onPointerDown(eventData);
  // Cleared on each accepted press, so an offset from an earlier drag does not shift this one.
  grabOffset_ = {};
  RectTransform* handle = handleRect_.get();
  Vec2 onHandle;
  // A press on the handle stores its distance from the handle's centre and leaves the value as it
  // is until a drag; a press elsewhere jumps to that point.
  if (handle && RectTransformUtility::rectangleContainsScreenPoint(*handle, eventData.pressPosition) &&
      RectTransformUtility::screenPointToLocalPointInRectangle(*handle, eventData.pressPosition, nullptr, onHandle))
    grabOffset_ = onHandle - handle->rect().center();
  else
    updateDrag(eventData);
}

void Slider::onDrag(PointerEventData& eventData) {
  // Tested again on each drag event, so a slider disabled during a drag stops following the
  // pointer.
  if (mayDrag(eventData)) updateDrag(eventData);
}

Selectable* Slider::findSelectableOnLeft() const {
  // Returning nullptr is what makes onMove step the value. An explicit neighbour still wins along
  // the axis, and without one the value steps.
  return navigation().mode == Navigation::Mode::Automatic && axis() == 0 ? nullptr : Selectable::findSelectableOnLeft();
}
Selectable* Slider::findSelectableOnRight() const {
  return navigation().mode == Navigation::Mode::Automatic && axis() == 0 ? nullptr
                                                                         : Selectable::findSelectableOnRight();
}
Selectable* Slider::findSelectableOnUp() const {
  return navigation().mode == Navigation::Mode::Automatic && axis() == 1 ? nullptr : Selectable::findSelectableOnUp();
}
Selectable* Slider::findSelectableOnDown() const {
  return navigation().mode == Navigation::Mode::Automatic && axis() == 1 ? nullptr : Selectable::findSelectableOnDown();
}

void Slider::onMove(AxisEventData& eventData) {
  if (!isActiveAndEnabled() || !isInteractable()) {
    // A slider that cannot be used does not change its value, but the selection can still move
    // away from it.
    Selectable::onMove(eventData);
    return;
  }
  // Towards the maximum: right or up, unless the slider runs the other way.
  float step = reversed() ? -stepSize() : stepSize();
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      // In RightToLeft the step is negative, so Left raises the value: from 0.5 in a range of 0 to
      // 1 it goes to 0.6. At an end of the range the key is still consumed and the selection
      // stays.
      if (axis() == 0 && !findSelectableOnLeft()) return setValue(value_ - step);
      break;
    case MoveDirection::Right:
      if (axis() == 0 && !findSelectableOnRight()) return setValue(value_ + step);
      break;
    case MoveDirection::Up:
      if (axis() == 1 && !findSelectableOnUp()) return setValue(value_ + step);
      break;
    case MoveDirection::Down:
      if (axis() == 1 && !findSelectableOnDown()) return setValue(value_ - step);
      break;
    case MoveDirection::None:
      break;
  }
  // Reached for moves across the axis and for moves along it that have a neighbour.
  Selectable::onMove(eventData);
}

}  // namespace engine::ui

using engine::ui::Slider;

void Slider::describe(engine::scene::TypeBuilder<Slider>& t) {
  engine::scene::registerEnum<Slider::Direction>(
      "Slider.Direction", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  t.base<engine::ui::Selectable>();
  t.property("fillRect", &Slider::fillRect, &Slider::setFillRect);
  t.property("handleRect", &Slider::handleRect, &Slider::setHandleRect);
  t.property("direction", &Slider::direction, &Slider::setDirection);
  t.property("minValue", &Slider::minValue, &Slider::setMinValue);
  t.property("maxValue", &Slider::maxValue, &Slider::setMaxValue);
  t.property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers);
  // Writing the value through the description raises no event, while the setValue method below
  // does.
  t.property("value", &Slider::value, &Slider::setValueWithoutNotify);
  t.field("onValueChanged", &Slider::onValueChanged);
  t.method("setValue", &Slider::setValue);
}
