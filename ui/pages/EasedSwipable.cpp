/*
 * Measures how far the object is from the drag's start and uses that one fraction for both the
 * swipe decision and the fade during the drag. The release then ends either in returnToPrevious or
 * in disposeOf, which raises onSwipedEvent when its fade completes. Without cgroup there is no
 * fade, and so no event either.
 */
#include "ui/pages/EasedSwipable.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

using engine::Vec2;
using engine::Vec3;

namespace {
// Both the movement back and the fade out.
constexpr float kMovementLength = 0.6f;
}  // namespace

void EasedSwipable::describe(engine::scene::TypeBuilder<EasedSwipable>& t) {
  t.base<Swipable>();
  t.field("easing", &EasedSwipable::easing);
  t.field("swipeDistanceThreshold", &EasedSwipable::swipeDistanceThreshold);
  t.field("onSwipedEvent", &EasedSwipable::onSwipedEvent);
  t.field("cgroup", &EasedSwipable::cgroup);
}

bool EasedSwipable::boundsCheck() {
  float relativeDistance = 0;
  return boundsCheck(relativeDistance);
}

bool EasedSwipable::boundsCheck(float& relativeDistance) {
  const Vec2 screen = engine::Engine::current().screenSize();
  const float distance = (transform().position() - Vec3{previousPosition.x, previousPosition.y, 0}).length();
  // The distance is a straight line in whatever direction; vertical only picks the divisor. On a
  // screen 1000 wide, 600 away gives 0.6, which is beyond a threshold of 0.5.
  relativeDistance = distance / (vertical ? screen.y : screen.x);
  return relativeDistance > swipeDistanceThreshold;
}

void EasedSwipable::visualizeDrag() {
  if (!cgroup) return;  // reported when the drag ends
  float relativeDistance = 0;
  const bool beyond = boundsCheck(relativeDistance);
  // The fade starts from full alpha at the threshold and reaches zero a third of the screen
  // further on: with a threshold of 0.5, a fraction of 0.6 gives 0.7 and about 0.83 gives 0.
  cgroup->setAlpha(beyond ? engine::clamp01(1 - 3 * (relativeDistance - swipeDistanceThreshold)) : 1);
}

void EasedSwipable::returnToPrevious(Vec2 oldPosition) {
  easeBack(cgroup, {oldPosition.x, oldPosition.y, 0}, kMovementLength, easing);
}

void EasedSwipable::disposeOf() {
  if (!cgroup) {
    engine::log("EasedSwipable '" + object().name() + "': cgroup is not set, so it cannot fade out");
    return;
  }
  ExtensionMethods::FadeTo(*cgroup, 0, kMovementLength, EasingTypes::CubicIn, false, Tween::TweenRepeat::Once,
                           [self = engine::Ref<EasedSwipable>(this)] {
                             // The object may be destroyed during the fade; then nobody is told.
                             if (self) self->onSwipedEvent.invoke();
                           });
}

}  // namespace DeziDUzadu
