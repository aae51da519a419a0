// ScrollRect: bounds, dragging with rubber banding, wheel, inertia and elastic return.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace engine::ui {
namespace {


// Resistance past the end: the further out, the less the content follows the pointer.
float rubberDelta(float overStretching, float viewSize) {
  // Approaches viewSize but does not reach it, and keeps the sign of the overshoot. With a view of
  // 100, an overshoot of 100 yields about 35.5.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game smoothing).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step has passed the target: the value then lands on it and the velocity becomes
  // zero. The division needs a dt above zero, which onLateUpdate checks first.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.get() : rectTransform(); }

// Takes the current bounds as the baseline, so enabling alone is not reported as a value change.
void ScrollRect::onEnable() {
  updateBounds();
  rememberState();
}

// Drops a drag or glide in progress, so that it does not resume when the component is enabled
// again.
void ScrollRect::onDisable() {
  dragging_ = scrolling_ = false;
  velocity_ = {};
}

// Refreshes both cached bounds in the view's local space; the content's box encloses its four
// transformed corners. Without a view or content the old bounds stay. Offsets and normalised
// positions rely on these values, so callers refresh them first.
void ScrollRect::updateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* content = content_.get();
  if (!view || !content) return;
  Rect v = view->rect();
  viewBounds_ = {v.min(), v.max()};
  Mat4 toView = view->worldToLocal();
  auto corners = content->worldCorners();
  Vec2 lo = toView.transformPoint(corners[0]).xy(), hi = lo;
  for (const Vec3& c : corners) {
    Vec2 p = toView.transformPoint(c).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A content smaller than the view is treated as view-sized, placed by its pivot, so that it
  // rests where its pivot puts it instead of sliding about.
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f, excess = viewBounds_.size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0) continue;
    // Example on y: a view from 0 to 100, content from 40 to 100 and pivot 1. The excess is 40,
    // the centre moves from 70 to 50 and the size becomes 100, so the box matches the view and no
    // correction follows.
    centre[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
    size[axis] = viewBounds_.size()[axis];
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that brings the content back to cover the view after it has moved by `delta`;
// zero on a disabled axis. With the view at 0 to 100 and content at 0 to 300, a delta of 20 on x
// opens a gap at the left and returns -20.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vec2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
  if (horizontal_) {
    if (lo.x > viewBounds_.min.x)
      offset.x = viewBounds_.min.x - lo.x;
    else if (hi.x < viewBounds_.max.x)
      offset.x = viewBounds_.max.x - hi.x;
  }
  if (vertical_) {
    if (hi.y < viewBounds_.max.y)
      offset.y = viewBounds_.max.y - hi.y;
    else if (lo.y > viewBounds_.min.y)
      offset.y = viewBounds_.min.y - lo.y;
  }
  return offset;
}

// Needs content to be set. A disabled axis keeps its present coordinate, and the bounds are
// refreshed after a move so that callers can go on using them.
void ScrollRect::setContentAnchoredPosition(Vec2 position) {
  RectTransform* content = content_.get();
  if (!horizontal_) position.x = content->anchoredPosition().x;
  if (!vertical_) position.y = content->anchoredPosition().y;
  if (position != content->anchoredPosition()) {
    content->setAnchoredPosition(position);
    updateBounds();
  }
}

// 0 aligns the lower edges and 1 the upper ones. With the view at 0 to 100 and content at -50 to
// 250, 200 is hidden and the result is 0.25. When nothing is hidden the answer is left (0) or top
// (1).
float ScrollRect::normalizedAlong(int axis) const {
  if (!content_ || !viewRect()) return axis == 0 ? 0 : 1;
  updateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  if (hidden <= 0.001f) return axis == 0 ? 0 : 1;
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
}

void ScrollRect::setNormalizedAlong(float position, int axis) {
  RectTransform* content = content_.get();
  if (!content || !viewRect()) return;
  updateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  if (hidden <= 0.001f) return;
  // Solves normalizedAlong for the content's lower edge: position 0.25 with 200 hidden puts it 50
  // below the view's.
  float delta = viewBounds_.min[axis] - position * hidden - contentBounds_.min[axis];
  if (std::fabs(delta) <= 0.001f) return;
  Vec2 anchored = content->anchoredPosition();
  anchored[axis] += delta;
  content->setAnchoredPosition(anchored);
  // A leftover glide would carry the content away from the position just set.
  velocity_[axis] = 0;
  updateBounds();
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
  setNormalizedAlong(position.x, 0);
  setNormalizedAlong(position.y, 1);
}

// Pressing stops a glide at once, before any drag has begun.
void ScrollRect::onInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) velocity_ = {};
}

// Records where pointer and content start. onDrag works from this pair instead of adding up frame
// deltas, so clamping and rubber banding do not accumulate.
void ScrollRect::onBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_ || !viewRect()) return;
  updateBounds();
  pointerStart_ = {};
  eventData.localPosition(*viewRect(), pointerStart_);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onEndDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::onDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
  Vec2 local;
  if (!eventData.localPosition(*viewRect(), local)) return;
  updateBounds();
  Vec2 position = contentStart_ + (local - pointerStart_);
  // The bounds describe the content where it is now, so the offset is asked for the move from
  // there, not from the drag's start.
  Vec2 offset = calculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // Adding the offset has put the content back at its limit; this lets it out again by the
    // damped amount. Pulled 100 past the edge of a 100-wide view, it shows about 35.5 beyond.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_ || !viewRect()) return;
  updateBounds();
  // Wheel up shows what lies above: the content moves down.
  Vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  // A wheel drives the one axis a one-axis view has.
  if (vertical_ && !horizontal_) {
    // The stronger wheel component drives the single axis, so a sideways wheel also scrolls a
    // vertical view.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may leave its range here; onLateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
  setContentAnchoredPosition(position);
  // Makes this frame's elastic return three times slower, so the spring does not fight the wheel.
  // onLateUpdate clears it.
  scrolling_ = true;
}

void ScrollRect::rememberState() {
  previousView_ = viewBounds_;
  previousContent_ = contentBounds_;
  previousPosition_ = content_ ? content_->anchoredPosition() : Vec2{};
}

void ScrollRect::onLateUpdate() {
  RectTransform* content = content_.get();
  if (!content || !viewRect()) return;
  updateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = calculateOffset({});
  // While dragging, onDrag owns the position. A zero dt is kept out because the spring divides by
  // it.
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // A reference, so the spring and the glide write their new speed straight into velocity_.
      float& speed = velocity_[axis];
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float from = content->anchoredPosition()[axis];
        position[axis] =
            smoothDamp(from, from + offset[axis], speed, scrolling_ ? elasticity_ * 3 : elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: 0.25 over
        // half a second leaves half.
        speed *= std::pow(decelerationRate_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        position[axis] += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // Must run before rememberState, which overwrites the previous position. Blending evens out
    // jerky frames: at a dt of 0.02 the new measurement weighs 0.2. The result feeds the glide
    // after release.
    Vec2 measured = (content->anchoredPosition() - previousPosition_) / dt;
    velocity_ = {lerp(velocity_.x, measured.x, dt * 10), lerp(velocity_.y, measured.y, dt * 10)};
  }
  if (viewBounds_ != previousView_ || contentBounds_ != previousContent_ ||
      content->anchoredPosition() != previousPosition_) {
    // Stored before the callback, so a listener that moves the content causes a fresh report on
    // the next update.
    rememberState();
    onValueChanged.invoke(normalizedPosition());
  }
  scrolling_ = false;
}

}  // namespace engine::ui

using engine::ui::ScrollRect;

// Most entries go through getters and setters; onValueChanged is bound directly as a field and
// stopMovement as a callable method.
void ScrollRect::describe(engine::scene::TypeBuilder<ScrollRect>& t) {
  engine::scene::registerEnum<ScrollRect::MovementType>("ScrollRect.MovementType",
                                                        {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  t.property("content", &ScrollRect::content, &ScrollRect::setContent);
  t.property("viewport", &ScrollRect::viewport, &ScrollRect::setViewport);
  t.property("horizontal", &ScrollRect::horizontal, &ScrollRect::setHorizontal);
  t.property("vertical", &ScrollRect::vertical, &ScrollRect::setVertical);
  t.property("movementType", &ScrollRect::movementType, &ScrollRect::setMovementType);
  t.property("elasticity", &ScrollRect::elasticity, &ScrollRect::setElasticity);
  t.property("inertia", &ScrollRect::inertia, &ScrollRect::setInertia);
  t.property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::setDecelerationRate);
  t.property("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::setScrollSensitivity);
  t.field("onValueChanged", &ScrollRect::onValueChanged);
  t.method("stopMovement", &ScrollRect::stopMovement);
}
