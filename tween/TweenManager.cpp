#include "tween/TweenManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "tween/ExtensionMethods.h"

namespace DeziDUzadu {

namespace {

using engine::TweenKernel;
using TweenType = Tween::TweenType;
using TweenRepeat = Tween::TweenRepeat;

// One per value kind, for tweens that step through the tween itself.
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
  applyStepFor(t.type);
  if (!t.time || !t.easeFunc) throw std::invalid_argument("Tween has no clock or no easing curve");
  if (t.repeat != TweenRepeat::Once && !(t.originaltime > 0))
    throw std::invalid_argument("A repeating tween needs a length above 0, not " + std::to_string(t.originaltime));
}

// A tween of another kind, or on a clock of its own: it steps through the tween itself, and the
// kernel's record keeps its time so that the pass sees when it is used up.
void stepThroughTween(TweenKernel& kernel, std::size_t i, TweenType type, Tween& t) {
  t.resttime -= t.time();
  t.progress = 1 - t.resttime / t.originaltime;
  kernel.time(i) = t.resttime;
  applyStepFor(type)(t);
}

}  // namespace

engine::TweenKernel& TweenManager::kernel() {
  TweenKernel::Owner& owner = *this;
  // Tasks end with their records: the pass's own ends are listed, to end theirs.
  if (!kernel_) kernel_ = std::make_unique<TweenKernel>(engine(), owner, TweenKernel::Rules{TweenKernel::Completion::AfterLastStep, 0, true});
  return *kernel_;
}

engine::RoutineHandle TweenManager::playTween(const std::shared_ptr<Tween>& t) {
  if (t->type == TweenType::delay) return startRoutine(pauseRoutine(t->originaltime));
  checkRunnable(*t);
  if (!engine().routines().running(pass_)) {
    pass_ = startRoutine(stepRoutine());
    if (!pass_) return {};  // the manager cannot run routines now (its object is inactive)
  }
  return startCycle(t);
}

void TweenManager::stopTween(engine::RoutineHandle cor) { stopRoutine(cor); }

void TweenManager::stopAllTweens() {
  stopAllRoutines();
  compact();
}

void TweenManager::onDestruction() {
  stopAllRoutines();
  if (kernel_) kernel_->clear();
}

void TweenManager::chainTweens(const std::vector<std::shared_ptr<Tween>>& tweens) {
  startRoutine(chainRoutine(tweens));
}

void TweenManager::Dispose() {
  if (!HasInstance()) return;
  TweenManager& manager = instance();
  manager.stopAllTweens();
  manager.retire();
  manager.object().scene().destroy(manager);
}

engine::Routine TweenManager::pauseRoutine(float seconds) {
  // Pauses always follow the game clock, whatever the tween's own clock.
  co_await engine::WaitForSeconds{seconds};
}

engine::Routine TweenManager::chainRoutine(std::vector<std::shared_ptr<Tween>> tweens) {
  for (const std::shared_ptr<Tween>& t : tweens) co_await playTween(t);
}

engine::Routine TweenManager::stepRoutine() {
  do {
    co_await wait;
    stepAll();
  } while (kernel().size() != 0);
}

engine::RoutineHandle TweenManager::startCycle(const std::shared_ptr<Tween>& t) {
  engine::RoutineRunner& routines = engine().routines();
  if (!(t->resttime > 0)) {
    // A tween of no length never steps: it completes inside the call.
    engine::RoutineHandle cycle = routines.startTask(this, *this, TweenKernel::kNone);
    try {
      if (t->OnComplete) t->OnComplete();
      checkRepeat(t);
    } catch (...) {
      routines.endTask(cycle);
      throw;
    }
    routines.endTask(cycle);
    return cycle;
  }
  TweenKernel& k = kernel();
  const std::uint64_t frame = engine().clock().frameCount;
  if (routines.inEndOfFramePass() && frozenFrame_ != frame) {
    frozenFrame_ = frame;
    frozenCount_ = k.size();
  }
  TweenKernel::Start s;
  s.time = t->resttime;
  s.length = t->originaltime;
  s.from = t->from;
  s.to = t->to;
  const std::optional<engine::Ease> curve = engineCurveOf(t->easeFunc);
  s.curve = curve ? static_cast<std::uint8_t>(*curve) : TweenKernel::kNoCurve;
  s.state = kFresh | (curve ? 0 : kOwnCurve);
  const bool engineClock = t->time == Tween::timeFunc(false) || t->time == Tween::timeFunc(true);
  if (t->time == Tween::timeFunc(true)) s.state |= TweenKernel::kUnscaled;
  if (t->type == TweenType::f && engineClock) s.setValue = t->valSet;
  else s.state |= TweenKernel::kOwnStep;
  const TweenKernel::Id id = k.add(std::move(s));
  if (id.index == cycles_.size()) cycles_.emplace_back();
  const engine::RoutineHandle cycle = routines.startTask(this, *this, id.index);
  // The tween of the id's earlier cycle leaves once this one has stepped: its destruction may run
  // a caller's code, which may start tweens.
  const std::shared_ptr<Tween> gone = std::exchange(cycles_[id.index], Cycle{t, t->easeFunc, cycle, t->type}).tween;
  // Its first step, under the engine's guard: a setter that stops every tween leaves the records
  // in place.
  engine::Engine::Iterating guard(engine());
  const std::size_t i = k.find(id);
  try {
    if (k.state(i) & TweenKernel::kOwnStep) {
      stepThroughTween(k, i, t->type, *t);
    } else {
      t->progress = k.advance(i, t->time());
      t->resttime = k.time(i);
      k.setter(i)(t->easeFunc(t->from, t->to, t->progress));
    }
  } catch (...) {
    k.end(i);
    routines.endTask(cycle);
    throw;
  }
  return cycle;
}

void TweenManager::stepAll() {
  TweenKernel& k = kernel();
  const bool frozen = frozenFrame_ == engine().clock().frameCount;
  k.pass(frozen ? frozenCount_ : k.size(), engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  // The tasks of the records that ended in the pass without a look at their tween end together.
  for (const std::uint32_t index : k.endedByPass()) quietEnds_.push_back(cycles_[index].task);
  if (!quietEnds_.empty()) engine().routines().endTasks(quietEnds_);
  quietEnds_.clear();
  compact();
}

void TweenManager::write(std::size_t i, float value, bool) {
  TweenKernel& k = *kernel_;
  std::uint8_t& state = k.state(i);
  Cycle& c = cycles_[k.indexAt(i)];
  if (state & kFresh) {
    // A tween held by the manager alone has no one to read its running state, and with no
    // callback and no repeat no one looks at it again.
    state &= ~kFresh;
    if (c.tween.use_count() > 1) state |= kWritesBack;
    else if (!c.tween->OnComplete && c.tween->repeat == TweenRepeat::Once && !(state & TweenKernel::kOwnStep))
      state |= TweenKernel::kQuiet;
  }
  if (state & TweenKernel::kOwnStep) return stepThroughTween(k, i, c.type, *c.tween);
  if (state & kWritesBack) {
    c.tween->resttime = k.time(i);
    c.tween->progress = k.progress(i);
  }
  k.setter(i)(state & kOwnCurve ? c.ease(k.from(i), k.to(i), value) : value);
}

void TweenManager::complete(std::size_t i) {
  TweenKernel& k = *kernel_;
  k.end(i);
  // Taken out: the callback may start tweens, which adds records and cycles.
  Cycle& c = cycles_[k.indexAt(i)];
  std::shared_ptr<Tween> t = std::move(c.tween);
  const engine::RoutineHandle cycle = c.task;
  if (!(k.state(i) & TweenKernel::kOwnStep)) {
    t->resttime = k.time(i);
    t->progress = k.progress(i);
  }
  if (t->OnComplete) t->OnComplete();
  checkRepeat(t);
  engine().routines().endTask(cycle);
}

void TweenManager::compact() {
  if (!kernel_) return;
  const bool frozen = frozenFrame_ == engine().clock().frameCount;
  const std::size_t left = kernel_->compact(frozen ? frozenCount_ : 0);
  if (frozen) frozenCount_ = left;
}

void TweenManager::checkRepeat(const std::shared_ptr<Tween>& t) {
  t->resttime = t->originaltime;
  switch (t->repeat) {
    case TweenRepeat::PingPong:
      t->SwitchTargets();
      playTween(t);
      break;
    case TweenRepeat::Loop:
      playTween(t);
      break;
    case TweenRepeat::Once:
      break;
  }
}

void TweenManager::taskStopped(std::uint32_t cookie) {
  if (cookie == TweenKernel::kNone || !kernel_) return;
  if (const std::size_t i = kernel_->positionOf(cookie); i != TweenKernel::kNone) kernel_->end(i);
}

}  // namespace DeziDUzadu
