/*
 * Eases a float anew on each update and starts movements of the object on a key press or a method
 * call. Both movements share one routine handle, and each stops the routine in it before storing
 * its own, so two of them don't pull at the position together.
 */
#include "examples/EasingTest.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void EasingTest::describe(engine::scene::TypeBuilder<EasingTest>& t) {
  t.field("MyEasedFloat", &EasingTest::MyEasedFloat);
  t.field("startvalue", &EasingTest::startvalue);
  t.field("endvalue", &EasingTest::endvalue);
  t.field("animationtime", &EasingTest::animationtime);
  t.field("destinationPosition", &EasingTest::destinationPosition);
  t.field("easing", &EasingTest::easing);
  t.method("moveWithShortcut", &EasingTest::moveWithShortcut);
  t.method("moveWithTween", &EasingTest::moveWithTween);
}

void EasingTest::onUpdate() {
  // Without a period to wrap into, the float rests at its end value.
  if (animationtime > 0) {
    // The remainder carries the overshoot into the next round: with a period of 2, 1.99 + 0.02
    // becomes 0.01, not 0.
    elapsedtime = std::fmod(elapsedtime + engine::Time::deltaTime(), animationtime);
    MyEasedFloat = Easing::QuarticIn(startvalue, endvalue, elapsedtime / animationtime);
  } else {
    elapsedtime = 0;
    MyEasedFloat = endvalue;
  }
  if (engine::Input::getKeyDown(engine::KeyCode::A)) moveWithShortcut();
  if (engine::Input::getKeyDown(engine::KeyCode::B)) moveWithTween();
}

void EasingTest::moveWithShortcut() {
  stopMovement();
  tweenRoutine = ExtensionMethods::MoveTo(transform(), destinationPosition, animationtime, easing, false,
                                          Tween::TweenRepeat::Once);
}

void EasingTest::moveWithTween() {
  stopMovement();
  // The tween can outlive the object, so the setter holds a Ref and checks it at each call instead
  // of keeping a bare reference to the transform.
  auto setPosition = [moved = engine::Ref<engine::Transform>(&transform())](engine::Vec3 position) {
    engine::Transform* alive = moved.get();
    if (!alive) throw std::runtime_error("EasingTest's object was destroyed while its tween ran");
    alive->setPosition(position);
  };
  // The start is read after the stop, so a movement begun halfway through another continues from
  // where the object is now.
  auto tween = std::make_shared<Tween>(setPosition, transform().position(), destinationPosition, animationtime, easing,
                                       false, Tween::TweenRepeat::Once);
  tweenRoutine = TweenManager::instance().playTween(tween);
}

void EasingTest::stopMovement() {
  if (tweenRoutine) TweenManager::instance().stopTween(tweenRoutine);
}

}  // namespace DeziDUzadu
