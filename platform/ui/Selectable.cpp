// Selectable: state tints (instant or faded), navigation by geometry or by name, selection on press.
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/LiveComponents.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"

namespace engine::ui {
namespace {

// Alpha is multiplied along with the colour, so a multiplier below 1 also makes the tint more
// transparent.
Color scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// The point where a ray from the rectangle's centre in `direction` leaves it.
Vec2 pointOnEdge(const RectTransform* rect, Vec2 direction) {
  // Without a rectangle the local origin stands in for the edge.
  if (!rect) return {};
  Rect r = rect->rect();
  float longest = std::max(std::fabs(direction.x), std::fabs(direction.y));
  // Dividing by the larger component puts that component at 1, so half the size along it reaches
  // an edge. For a 100 by 40 rectangle, (0.6, 0.8) becomes (0.75, 1), which gives 37.5 right of
  // the centre and 20 up, on the top edge. A zero direction is left alone and gives the centre.
  if (longest > 0) direction = direction / longest;
  return r.center() + Vec2::scale(r.size(), direction * 0.5f);
}

}  // namespace

void Selectable::onEnable() {
  // This list is what findSelectable searches; onDisable takes the entry out again, so the raw
  // pointer stays in it only between the two calls.
  liveComponents<Selectable>(object().scene()).push_back(this);
  EventSystem* system = EventSystem::find();
  // The selection may already be on this object, so the flag is read from the event system instead
  // of waiting for onSelect.
  hasSelection_ = system && system->currentSelectedGameObject() == &object();
  evaluateAndTransition(true);
}

void Selectable::onDisable() {
  std::erase(liveComponents<Selectable>(object().scene()), this);
  // Exit, up and deselect events are not waited for: a control enabled again must not start out
  // pressed or highlighted.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  // The fade has to stop before the tint is reset, or its next step would write over the normal
  // colour.
  if (fade_.running()) stopRoutine(fade_);
  if (Graphic* g = tinted(); g && transition_ == Transition::ColorTint)
    g->setTint(scaled(colors_.normalColor, colors_.colorMultiplier));
}

void Selectable::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  // Set before the selection is dropped, so a state evaluated during that change is already
  // Disabled.
  interactable_ = interactable;
  // A control that cannot be used cannot keep the selection.
  if (EventSystem* system = interactable ? nullptr : EventSystem::find();
      system && system->currentSelectedGameObject() == &object())
    system->setSelectedGameObject(nullptr);
  evaluateAndTransition(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(object()); }

void Selectable::setTransition(Transition transition) {
  transition_ = transition;
  evaluateAndTransition(true);
}

void Selectable::setColors(ColorBlock colors) {
  colors_ = colors;
  evaluateAndTransition(true);
}

void Selectable::setTargetGraphic(Ref<Graphic> graphic) {
  targetGraphic_ = graphic;
  evaluateAndTransition(true);
}

// Looked up on each use, so with no explicit target a graphic added to the object later is still
// found.
Graphic* Selectable::tinted() const { return targetGraphic_ ? targetGraphic_.get() : getComponent<Graphic>(); }

// The order of the tests is the priority of the states. A left press on a usable control also
// selects it, so on release it normally shows Selected, even with the pointer still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::evaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled() || transition_ != Transition::ColorTint) return;
  Graphic* g = tinted();
  if (!g) return;
  // Indexed by SelectionState, so the order must match that enum: Normal is 0 and Disabled is 4.
  const Color* tints[] = {&colors_.normalColor, &colors_.highlightedColor, &colors_.pressedColor,
                          &colors_.selectedColor, &colors_.disabledColor};
  Color target = scaled(*tints[static_cast<int>(currentSelectionState())], colors_.colorMultiplier);
  // Only one fade may run at a time, since two would write different tints to the same graphic
  // each frame.
  if (fade_.running()) stopRoutine(fade_);
  // A duration of zero or less takes the direct path, which also keeps fadeTint from dividing by
  // zero.
  if (instant || colors_.fadeDuration <= 0)
    g->setTint(target);
  else
    fade_ = startRoutine(fadeTint(*g, target, colors_.fadeDuration));
}

Routine Selectable::fadeTint(Graphic& graphic, Color to, float duration) {
  Ref<Graphic> target(&graphic);
  // Starting from the tint shown now, not from a state's colour, lets a fade that replaces another
  // continue without a jump.
  Color from = graphic.tint();
  // Unscaled time keeps the fade running at its usual speed while game time is slowed or paused.
  double start = engine().clock().unscaledTime;
  for (;;) {
    co_await WaitForNextFrame{};
    // The graphic may have gone during the wait, so the reference is tested before every write.
    if (!target) co_return;
    float t = static_cast<float>((engine().clock().unscaledTime - start) / duration);
    // Leaving before the lerp means a late frame cannot overshoot; the write after the loop sets
    // the exact end colour.
    if (t >= 1) break;
    target->setTint(lerp(from, to, t));
  }
  target->setTint(to);
}

Selectable* Selectable::findSelectable(Vec3 direction) const {
  direction = direction.normalized();
  // The rectangle is in local space, so the world direction is turned back by the rotation to find
  // the edge point, which is then transformed to world space.
  Vec3 local = transform().rotation().inverse() * direction;
  Vec3 from = transform().transformPoint(Vec3(pointOnEdge(rectTransform(), local.xy())));
  float bestScore = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  for (Selectable* candidate : liveComponents<Selectable>(object().scene())) {
    if (candidate == this) continue;
    // Mode None hides a control from this search, but another control can still name it as an
    // explicit target.
    if (!candidate->isInteractable() || candidate->navigation_.mode == Navigation::Mode::None) continue;
    const RectTransform* r = candidate->rectTransform();
    Vec3 centre = candidate->transform().transformPoint(r ? Vec3(r->rect().center()) : Vec3{});
    Vec3 toward = centre - from;
    float ahead = direction.dot(toward);
    // Drops controls behind or exactly sideways. It also drops a centre lying on the starting
    // point, whose squared distance of 0 would be the divisor below.
    if (ahead <= 0) continue;
    // In front, near, and close to the line all raise the score.
    float score = ahead / toward.dot(toward);
    // The score is the cosine of the angle off the line divided by the distance. Going right, a
    // centre at (100, 0) scores 100 / 10000 = 0.01 and one at (100, 100) scores 100 / 20000 =
    // 0.005. On a tie the earlier entry in the list wins.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

namespace {
// Explicit mode returns the named target as it is, possibly null, without the checks of
// findSelectable. Automatic mode turns the direction by the control's rotation, so "left" is the
// control's own left.
Selectable* neighbour(const Selectable& s, const Ref<Selectable>& explicitTarget, Vec3 localDirection) {
  switch (s.navigation().mode) {
    case Navigation::Mode::Explicit:
      return explicitTarget.get();
    case Navigation::Mode::Automatic:
      return s.findSelectable(s.transform().rotation() * localDirection);
    case Navigation::Mode::None:
      break;
  }
  return nullptr;
}
}  // namespace

Selectable* Selectable::findSelectableOnLeft() const { return neighbour(*this, navigation_.selectOnLeft, {-1, 0, 0}); }
Selectable* Selectable::findSelectableOnRight() const { return neighbour(*this, navigation_.selectOnRight, {1, 0, 0}); }
Selectable* Selectable::findSelectableOnUp() const { return neighbour(*this, navigation_.selectOnUp, {0, 1, 0}); }
Selectable* Selectable::findSelectableOnDown() const { return neighbour(*this, navigation_.selectOnDown, {0, -1, 0}); }

void Selectable::select() {
  EventSystem& system = EventSystem::current();
  // A selection change started from inside a selection handler would nest in the one being
  // delivered, so it is skipped.
  if (!system.alreadySelecting()) system.setSelectedGameObject(&object());
}

void Selectable::navigateTo(Selectable* target) {
  // A null target leaves the selection where it is, so a move with no neighbour has no effect.
  if (target && target->isActiveAndEnabled()) EventSystem::current().setSelectedGameObject(&target->object());
}

// The virtual finders are called, so a derived control such as Slider can change where a move
// leads by overriding them.
void Selectable::onMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      navigateTo(findSelectableOnLeft());
      break;
    case MoveDirection::Right:
      navigateTo(findSelectableOnRight());
      break;
    case MoveDirection::Up:
      navigateTo(findSelectableOnUp());
      break;
    case MoveDirection::Down:
      navigateTo(findSelectableOnDown());
      break;
    case MoveDirection::None:
      break;
  }
}

void Selectable::onPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (isInteractable()) EventSystem::current().setSelectedGameObject(&object());
  // Set even when the control is not interactable; currentSelectionState tests Disabled first, so
  // the press shows only if the control becomes usable while held.
  pointerDown_ = true;
  evaluateAndTransition(false);
}

void Selectable::onPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown_ = false;
  evaluateAndTransition(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  evaluateAndTransition(false);
}

void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  evaluateAndTransition(false);
}

void Selectable::onSelect(BaseEventData&) {
  hasSelection_ = true;
  evaluateAndTransition(false);
}

void Selectable::onDeselect(BaseEventData&) {
  hasSelection_ = false;
  evaluateAndTransition(false);
}

}  // namespace engine::ui

using engine::ui::ColorBlock;
using engine::ui::Navigation;
using engine::ui::Selectable;

void ColorBlock::describe(engine::scene::StructBuilder<ColorBlock>& t) {
  t.field("normalColor", &ColorBlock::normalColor);
  t.field("highlightedColor", &ColorBlock::highlightedColor);
  t.field("pressedColor", &ColorBlock::pressedColor);
  t.field("selectedColor", &ColorBlock::selectedColor);
  t.field("disabledColor", &ColorBlock::disabledColor);
  t.field("colorMultiplier", &ColorBlock::colorMultiplier);
  t.field("fadeDuration", &ColorBlock::fadeDuration);
}

void Navigation::describe(engine::scene::StructBuilder<Navigation>& t) {
  t.field("mode", &Navigation::mode);
  t.field("selectOnUp", &Navigation::selectOnUp);
  t.field("selectOnDown", &Navigation::selectOnDown);
  t.field("selectOnLeft", &Navigation::selectOnLeft);
  t.field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::describe(engine::scene::TypeBuilder<Selectable>& t) {
  // The numbers must equal the enumerators' values in the header, where None is 0 and ColorTint is
  // 1.
  engine::scene::registerEnum<Selectable::Transition>("Selectable.Transition", {{"None", 0}, {"ColorTint", 1}});
  engine::scene::registerEnum<Navigation::Mode>("Navigation.Mode", {{"None", 0}, {"Automatic", 1}, {"Explicit", 2}});
  // Registered with setters, not as plain fields, so that writing interactable, transition, colors
  // or targetGraphic also refreshes the tint.
  t.property("interactable", &Selectable::interactable, &Selectable::setInteractable);
  t.property("transition", &Selectable::transition, &Selectable::setTransition);
  t.property("colors", &Selectable::colors, &Selectable::setColors);
  t.property("navigation", &Selectable::navigation, &Selectable::setNavigation);
  t.property("targetGraphic", &Selectable::targetGraphic, &Selectable::setTargetGraphic);
  t.method("select", &Selectable::select);
}
