/*
 * Turns a request to show a position or a rectangle into a change of the scroll view's normalised
 * position. centerOn computes a position and passes it to the two-axis jumpTo; both jumpTo
 * overloads either write at once or start a tween between beginJump and completeJump. These two
 * share the moving flag and the saved scroll flags, through which user input is switched off and
 * later restored. onCreate has to run first, as it finds the view, its content and the visible
 * window.
 */
#include "ui/lists/ScrollRectController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

using engine::ui::ScrollRect;

void ScrollRectController::onCreate() {
  scrollRect = getComponent<ScrollRect>();
  contentRect = scrollRect ? scrollRect->content() : nullptr;
  engine::Transform* parent = contentRect ? contentRect->parent() : nullptr;
  // The cast is valid only for a rectangle parent; for other parents viewRect stays null and
  // centerOn logs and returns.
  viewRect = parent && parent->isRect() ? static_cast<engine::RectTransform*>(parent) : nullptr;
  if (!scrollRect) engine::log("ScrollRectController on '" + object().name() + "': no ScrollRect on the object");
}

void ScrollRectController::onBeginDrag(engine::ui::PointerEventData&) {
  // While a blocking jump runs the scroll view's flags are off, so no drag reaches the view.
  if (!blockUserInputDuringScroll) abortScrollMovement();
}

void ScrollRectController::jumpTo(float scrollPosition) {
  ScrollRect* view = scrollRect.get();
  if (!view) return;
  // Holds the setter of the chosen axis, so the direct write and the tween share the same code for
  // both axes.
  void (ScrollRect::*setAxis)(float);
  float from;
  // The flags are read before beginJump, which may switch both off.
  if (view->vertical()) {
    setAxis = &ScrollRect::setVerticalNormalizedPosition;
    from = view->verticalNormalizedPosition();
  } else if (view->horizontal()) {
    setAxis = &ScrollRect::setHorizontalNormalizedPosition;
    from = view->horizontalNormalizedPosition();
  } else {
    return;
  }
  // An immediate write has no running phase, so it blocks no input and needs no completion.
  if (!eased) {
    (view->*setAxis)(scrollPosition);
    return;
  }
  // Has to run before scrollRoutine is overwritten below, since the old handle is what stops the
  // previous tween.
  beginJump();
  // The tween calls this over many frames, so the view is looked up on each write rather than held
  // as a raw pointer.
  auto write = [target = scrollRect, setAxis](float value) {
    if (ScrollRect* v = target.get()) (v->*setAxis)(value);
  };
  auto done = [self = engine::Ref<ScrollRectController>(this)] {
    if (self) self->completeJump();
  };
  auto tween = std::make_shared<Tween>(write, from, scrollPosition, animationLength, easing, false,
                                       Tween::TweenRepeat::Once, done);
  scrollRoutine = TweenManager::instance().playTween(tween);
}

void ScrollRectController::jumpTo(engine::Vec2 scrollPosition) {
  ScrollRect* view = scrollRect.get();
  if (!view) return;
  if (!eased) {
    view->setNormalizedPosition(scrollPosition);
    return;
  }
  beginJump();
  auto done = [self = engine::Ref<ScrollRectController>(this)] {
    if (self) self->completeJump();
  };
  scrollRoutine = ExtensionMethods::jump(*view, scrollPosition, animationLength, easing, false,
                                         Tween::TweenRepeat::Once, done);
}

void ScrollRectController::centerOn(engine::RectTransform* target) {
  ScrollRect* view = scrollRect.get();
  if (!view) return;
  if (!target || !viewRect || !contentRect) {
    engine::log("ScrollRectController on '" + object().name() +
                "': centerOn needs a target and a content whose parent is a rectangle");
    return;
  }
  // Opposite corners 0 and 2 average to the centre; corner 0 with 3 gives the width and with 1 the
  // height.
  const auto v = viewRect->worldCorners();
  const auto c = contentRect->worldCorners();
  const engine::Vec3 offset = (v[0] + v[2]) * 0.5f - target->position();
  const engine::Vec2 viewSize{(v[3] - v[0]).length(), (v[1] - v[0]).length()};
  const engine::Vec2 contentSize{(c[3] - c[0]).length(), (c[1] - c[0]).length()};
  // The distance the content can travel: a content 1000 high in a view 200 high leaves 800. All
  // lengths are in world units, so a common scale cancels in the division below.
  const engine::Vec2 range = contentSize - viewSize;
  engine::Vec2 position = view->normalizedPosition();
  // An axis without scroll range keeps its position.
  if (const float step = offset.x / range.x; std::isfinite(step)) position.x -= step;
  // A pivot 100 below the view's centre gives offset 100, and over a range of 800 a step of 0.125,
  // so 0.5 becomes 0.375. A range of 0 yields infinity or NaN, which must not reach the position.
  if (const float step = offset.y / range.y; std::isfinite(step)) position.y -= step;
  // Near an end the target cannot reach the middle: -0.075 becomes 0.
  if (view->movementType() != ScrollRect::MovementType::Unrestricted)
    position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  jumpTo(position);
}

void ScrollRectController::abortScrollMovement() {
  // moving stays true, so the next beginJump does not save the switched-off flags as the user's
  // settings.
  if (moving) TweenManager::instance().stopTween(scrollRoutine);
}

void ScrollRectController::beginJump() {
  if (moving) TweenManager::instance().stopTween(scrollRoutine);
  // A jump that replaces a running one keeps the flags that the first one saved.
  if (blockUserInputDuringScroll && !moving) blockInput();
  moving = true;
}

void ScrollRectController::completeJump() {
  moving = false;
  if (blockUserInputDuringScroll) resetInput();
}

void ScrollRectController::blockInput() {
  // Saved before they are cleared; in the other order resetInput would restore false. Both jumpTo
  // overloads have checked scrollRect by now.
  horizontal = scrollRect->horizontal();
  vertical = scrollRect->vertical();
  scrollRect->setHorizontal(false);
  scrollRect->setVertical(false);
}

void ScrollRectController::resetInput() {
  // The view may be gone by the time the tween completes.
  if (ScrollRect* view = scrollRect.get()) {
    view->setHorizontal(horizontal);
    view->setVertical(vertical);
  }
}

void ScrollRectController::describe(engine::scene::TypeBuilder<ScrollRectController>& t) {
  t.field("blockUserInputDuringScroll", &ScrollRectController::blockUserInputDuringScroll);
  t.field("eased", &ScrollRectController::eased);
  t.field("easing", &ScrollRectController::easing);
  t.field("animationLength", &ScrollRectController::animationLength);
  t.field("scrollRect", &ScrollRectController::scrollRect);
  // The cast picks the overload with one float, as the bare name is ambiguous.
  t.method("jumpTo", static_cast<void (ScrollRectController::*)(float)>(&ScrollRectController::jumpTo));
  t.method("centerOn", &ScrollRectController::centerOn);
  t.method("abortScrollMovement", &ScrollRectController::abortScrollMovement);
}

}  // namespace DeziDUzadu
