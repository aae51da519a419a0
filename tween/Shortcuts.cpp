/*
 * Turns a property of a scene object into a running tween. Each public function reads the start
 * value once, at the call (WarpAndMoveTo is given it), and names the setter as a template argument
 * of easeProperty. That builds a Tween around a guarded setter from setterOf and hands it to the
 * scene's TweenManager, which from then on writes the property frame by frame. Nothing is kept
 * here, so two tweens on one property do not know of each other and both write.
 */
#include "tween/Shortcuts.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/Ref.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu::ExtensionMethods {

using engine::Transform;
using engine::Vec3;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::LayoutElement;
using engine::ui::ScrollRect;

namespace {

// Writes through `write` (a member function or a function taking the target first) while the
// target lives; once it is gone the tween's step fails, which ends the tween with one log line
// instead of touching a dead object.
template <auto write, class Target, class V>
std::function<void(V)> setterOf(Target& target) {
  // Holds a Ref, as the tween outlives this call and a plain reference would dangle. The check
  // runs on every write because the target can vanish between frames. TweenManager::stepBlock
  // catches the throw and drops the tween without calling its OnComplete.
  return [ref = engine::Ref<Target>(&target)](V value) {
    Target* alive = ref.get();
    if (!alive) throw std::runtime_error("A tween's target was destroyed while it ran");
    std::invoke(write, *alive, value);
  };
}

// Joins two setters into one function taking the target first, the form std::invoke needs in
// setterOf.
void setMinimumSize(LayoutElement& layout, engine::Vec2 size) {
  layout.setMinWidth(size.x);
  layout.setMinHeight(size.y);
}

// V comes from `start` and `end`, which must agree; it also selects the Tween constructor through
// the setter's type.
template <auto write, class Target, class V>
engine::RoutineHandle easeProperty(Target& target, V start, V end, float length, EasingTypes easingChoice,
                                   bool unscaled, Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  auto tween = std::make_shared<Tween>(setterOf<write, Target, V>(target), start, end, length, easingChoice, unscaled,
                                       repeat, std::move(onComplete));
  // The local pointer goes away on return, leaving the manager as the tween's holder, so it need
  // not write running state back. A repeating tween with a length of 0 or less throws here.
  return TweenManager::instance().playTween(tween);
}

}  // namespace

// The start is not read again: from x = 2 to 10 with Linear, halfway writes 6 even if other code
// moved the object meanwhile.
engine::RoutineHandle MoveTo(Transform& trans, Vec3 target, float length, EasingTypes easingChoice, bool unscaled,
                             Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Transform::setPosition>(trans, trans.position(), target, length, easingChoice, unscaled, repeat,
                                               std::move(onComplete));
}

// Start and setter are both local; mixing in the world position would make a child of a moved
// parent leap on the first step.
engine::RoutineHandle LocalMoveTo(Transform& trans, Vec3 target, float length, EasingTypes easingChoice, bool unscaled,
                                  Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Transform::setLocalPosition>(trans, trans.localPosition(), target, length, easingChoice,
                                                    unscaled, repeat, std::move(onComplete));
}

// The first write is already one frame past `start`: with length 0.5 and a frame of 0.1 it lands
// at progress 0.2.
engine::RoutineHandle WarpAndMoveTo(Transform& trans, Vec3 start, Vec3 target, float length, EasingTypes easingChoice,
                                    bool unscaled, Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Transform::setPosition>(trans, start, target, length, easingChoice, unscaled, repeat,
                                               std::move(onComplete));
}

// Repeats reuse the scale captured here: Loop from 1 to 2 starts each cycle at 1 again, while
// PingPong goes back from 2 to 1.
engine::RoutineHandle ScaleTo(Transform& trans, Vec3 target, float length, EasingTypes easingChoice, bool unscaled,
                              Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Transform::setLocalScale>(trans, trans.localScale(), target, length, easingChoice, unscaled,
                                                 repeat, std::move(onComplete));
}

// Every step is computed from the captured angles, not from the last ones written, so angles
// reported back in another range do not disturb a running turn.
engine::RoutineHandle RotateTo(Transform& trans, Vec3 target, float length, EasingTypes easingChoice, bool unscaled,
                               Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Transform::setLocalEulerAngles>(trans, trans.localEulerAngles(), target, length, easingChoice,
                                                       unscaled, repeat, std::move(onComplete));
}

// A float tween, whose setter TweenRecords can copy into its packed record.
engine::RoutineHandle FadeTo(CanvasGroup& cgroup, float target, float length, EasingTypes easingChoice, bool unscaled,
                             Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&CanvasGroup::setAlpha>(cgroup, cgroup.alpha(), target, length, easingChoice, unscaled, repeat,
                                              std::move(onComplete));
}

// onComplete runs in the pass after the one that wrote the last value, and once per cycle when
// repeating.
engine::RoutineHandle EaseFill(Image& image, float target, float length, EasingTypes easingChoice, bool unscaled,
                               Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&Image::setFillAmount>(image, image.fillAmount(), target, length, easingChoice, unscaled, repeat,
                                             std::move(onComplete));
}

engine::RoutineHandle EaseLayoutMinValues(LayoutElement& layout, engine::Vec2 target, float length,
                                          EasingTypes easingChoice, bool unscaled, Tween::TweenRepeat repeat,
                                          std::function<void()> onComplete) {
  // The start must be (width, height), the order in which setMinimumSize takes it apart.
  return easeProperty<&setMinimumSize>(layout, engine::Vec2(layout.minWidth(), layout.minHeight()), target, length,
                                       easingChoice, unscaled, repeat, std::move(onComplete));
}

// Despite its name it scrolls over `length` seconds, overwriting any other change to the position
// on each step.
engine::RoutineHandle jump(ScrollRect& scrollRect, engine::Vec2 target, float length, EasingTypes easingChoice,
                           bool unscaled, Tween::TweenRepeat repeat, std::function<void()> onComplete) {
  return easeProperty<&ScrollRect::setNormalizedPosition>(scrollRect, scrollRect.normalizedPosition(), target, length,
                                                          easingChoice, unscaled, repeat, std::move(onComplete));
}

}  // namespace DeziDUzadu::ExtensionMethods
