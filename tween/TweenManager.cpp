#include "tween/TweenManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/Registry.h"
#include "tween/ExtensionMethods.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(TweenManager) {}

namespace {

using TweenType = Tween::TweenType;
using TweenRepeat = Tween::TweenRepeat;

// One per value kind, chosen once per cycle so that a step does not dispatch on the type.
using ApplyStep = void (*)(Tween& t);

void applyFloat(Tween& t) { t.Value(t.easeFunc(t.from, t.to, t.progress)); }
void applyVector2(Tween& t) {
  t.ValueV2(ExtensionMethods::ease(engine::Vec2{}, t.easeFunc, t.fromV2, t.toV2, t.progress));
}
void applyVector3(Tween& t) {
  t.ValueV3(ExtensionMethods::ease(engine::Vec3{}, t.easeFunc, t.fromV3, t.toV3, t.progress));
}
void applyColour(Tween& t) {
  t.ValueC(ExtensionMethods::ease(engine::Color::black(), t.easeFunc, t.fromC, t.toC, t.progress));
}

ApplyStep applyStepFor(TweenType type) {
  switch (type) {
    case TweenType::f: return applyFloat;
    case TweenType::v2: return applyVector2;
    case TweenType::v3: return applyVector3;
    case TweenType::c: return applyColour;
    case TweenType::delay: break;
  }
  throw std::out_of_range("TweenType " + std::to_string(static_cast<int>(type)));
}

// A repeating tween of length 0 or less would complete and restart inside one call without end,
// so it is refused when it starts rather than made to idle a frame per cycle.
void checkRunnable(const Tween& t) {
  if (!t.time || !t.easeFunc) throw std::invalid_argument("Tween has no clock or no easing curve");
  if (t.repeat != TweenRepeat::Once && !(t.originaltime > 0))
    throw std::invalid_argument("A repeating tween needs a length above 0, not " + std::to_string(t.originaltime));
}

}  // namespace

engine::RoutineHandle TweenManager::playTween(const std::shared_ptr<Tween>& t) { return startRoutine(tweenRoutine(t)); }

void TweenManager::stopTween(engine::RoutineHandle cor) { stopRoutine(cor); }

void TweenManager::stopAllTweens() { stopAllRoutines(); }

void TweenManager::chainTweens(const std::vector<std::shared_ptr<Tween>>& tweens) {
  std::vector<engine::Routine> routines;
  routines.reserve(tweens.size());
  for (const auto& t : tweens) routines.push_back(tweenRoutine(t));
  startRoutine(chainRoutine(std::move(routines)));
}

void TweenManager::Dispose() {
  if (!HasInstance()) return;
  TweenManager& manager = instance();
  manager.stopAllTweens();
  manager.object().scene().destroy(manager);
}

engine::Routine TweenManager::tweenRoutine(std::shared_ptr<Tween> t) {
  if (t->type == TweenType::delay) {
    // Pauses always follow the game clock, whatever the tween's own clock.
    co_await engine::WaitForSeconds{t->originaltime};
    co_return;
  }
  const ApplyStep apply = applyStepFor(t->type);
  checkRunnable(*t);
  while (t->resttime > 0) {
    t->resttime -= t->time();
    t->progress = 1 - t->resttime / t->originaltime;
    apply(*t);
    co_await wait;
  }
  if (t->OnComplete) t->OnComplete();
  checkRepeat(t);
}

engine::Routine TweenManager::chainRoutine(std::vector<engine::Routine> routines) {
  for (engine::Routine& routine : routines) co_await std::move(routine);
}

void TweenManager::checkRepeat(const std::shared_ptr<Tween>& t) {
  t->resttime = t->originaltime;
  switch (t->repeat) {
    case TweenRepeat::PingPong:
      t->SwitchTargets();
      startRoutine(tweenRoutine(t));
      break;
    case TweenRepeat::Loop:
      startRoutine(tweenRoutine(t));
      break;
    case TweenRepeat::Once:
      break;
  }
}

}  // namespace DeziDUzadu
