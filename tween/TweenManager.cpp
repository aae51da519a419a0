#include "tween/TweenManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "tween/ExtensionMethods.h"

namespace DeziDUzadu {

namespace {

using TweenType = Tween::TweenType;
using TweenRepeat = Tween::TweenRepeat;
using Hot = TweenRecords::Hot;

// In long passes the records come from memory: fetching well ahead hides the wait. A tween about
// to complete is fetched too, as its callback, its rewind and its release all read it.
constexpr std::size_t kPrefetchDistance = 16;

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

// The step of a packed record: `reader`, when someone may read the tween's running state, gets it.
inline void stepPacked(Hot& h, float& resttime, float frameTime, Tween* reader) {
  resttime -= frameTime;
  const float progress = 1 - resttime / h.originaltime;
  if (reader) {
    reader->resttime = resttime;
    reader->progress = progress;
  }
  h.setValue(h.ease(h.from, h.to, progress));
}

void stepThroughTween(Hot& h, float& resttime, Tween& t) {
  t.resttime -= t.time();
  t.progress = 1 - t.resttime / t.originaltime;
  resttime = t.resttime;
  applyStepFor(static_cast<TweenType>(h.type))(t);
}

void prefetchWhole(const Tween* t) {
  const char* begin = reinterpret_cast<const char*>(t);
  for (std::size_t at = 0; at < sizeof(Tween); at += 64) __builtin_prefetch(begin + at, 1);
}

engine::RoutineRunner& runner() { return engine::Engine::current().routines(); }

}  // namespace

engine::RoutineHandle TweenManager::playTween(const std::shared_ptr<Tween>& t) {
  if (t->type == TweenType::delay) return startRoutine(pauseRoutine(t->originaltime));
  checkRunnable(*t);
  if (!pass_.running()) {
    pass_ = startRoutine(stepRoutine());
    if (!pass_) return {};  // the manager cannot run routines now (its object is inactive)
  }
  return startCycle(t);
}

void TweenManager::stopTween(engine::RoutineHandle cor) { stopRoutine(cor); }

void TweenManager::stopAllTweens() {
  stopAllRoutines();
  if (!stepping_) records_.dropEnded();
}

void TweenManager::onDestruction() {
  stopAllRoutines();
  if (!stepping_) records_.clear();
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
  } while (!records_.empty());
}

engine::RoutineHandle TweenManager::startCycle(const std::shared_ptr<Tween>& t) {
  engine::RoutineRunner& routines = runner();
  if (!(t->resttime > 0)) {
    // A tween of no length never steps: it completes inside the call.
    engine::RoutineHandle cycle = routines.startTask(this, *this, TweenRecords::kNone);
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
  const std::uint64_t frame = engine::Time::frameCount();
  if (routines.inEndOfFramePass() && frozenFrame_ != frame) {
    frozenFrame_ = frame;
    frozenCount_ = records_.size();
  }
  const std::size_t i = records_.add(t);
  engine::RoutineHandle cycle = routines.startTask(this, *this, records_.cold(i).id);
  records_.setCycle(i, cycle);
  // Not compacted under its own feet: a setter that stops every tween leaves the records in place.
  const bool wasStepping = std::exchange(stepping_, true);
  try {
    Hot& h = records_.hot(i);
    float& resttime = records_.rest(i);
    if (h.setValue) stepPacked(h, resttime, t->time(), t.get());
    else stepThroughTween(h, resttime, *t);
  } catch (...) {
    stepping_ = wasStepping;
    records_.hot(i).ended = true;
    records_.drop(i);
    routines.endTask(cycle);
    throw;
  }
  stepping_ = wasStepping;
  return cycle;
}

void TweenManager::stepAll() {
  const std::uint64_t frame = engine::Time::frameCount();
  const std::size_t n = frozenFrame_ == frame ? frozenCount_ : records_.size();
  const float clocks[] = {engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()};
  std::size_t kept = 0;
  std::size_t i = 0;
  stepping_ = true;
  while (i < n) {
    try {
      for (; i < n; ++i) {
        if (const std::size_t ahead = i + kPrefetchDistance; ahead < n) {
          __builtin_prefetch(&records_.hot(ahead));
          if (!(records_.rest(ahead) > 0)) prefetchWhole(records_.cold(ahead).tween.get());
        }
        Hot& h = records_.hot(i);
        float& resttime = records_.rest(i);
        if (!h.ended) {
          if (h.fresh) {
            // A tween held by the manager alone has no one to read its running state.
            h.fresh = false;
            h.writesBack = records_.cold(i).tween.use_count() > 1;
          }
          if (!(resttime > 0)) finish(i);
          else if (!h.setValue) stepThroughTween(h, resttime, *records_.cold(i).tween);
          else
            stepPacked(h, resttime, clocks[static_cast<int>(h.clock)],
                       h.writesBack ? records_.cold(i).tween.get() : nullptr);
        }
        if (records_.hot(i).ended) records_.drop(i);
        else if (kept++ != i) records_.move(i, kept - 1);
      }
    } catch (const std::exception& e) {
      fail(i++, e.what());
    } catch (...) {
      fail(i++, "an unknown error");
    }
  }
  records_.closeGap(kept, n);
  stepping_ = false;
}

void TweenManager::finish(std::size_t i) {
  Hot& h = records_.hot(i);
  h.ended = true;
  // Taken out: the callback may start tweens, which moves the records.
  std::shared_ptr<Tween> t = std::move(records_.cold(i).tween);
  const engine::RoutineHandle cycle = records_.cold(i).cycle;
  if (h.setValue) {
    t->resttime = records_.rest(i);
    t->progress = 1 - t->resttime / h.originaltime;
  }
  if (t->OnComplete) t->OnComplete();
  checkRepeat(t);
  runner().endTask(cycle);
}

void TweenManager::fail(std::size_t i, const char* what) {
  engine::log(std::string("Tween stopped by an error: ") + what);
  records_.hot(i).ended = true;
  runner().endTask(records_.cold(i).cycle);
  records_.drop(i);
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
  if (cookie == TweenRecords::kNone) return;
  if (std::uint32_t at = records_.positionOf(cookie); at != TweenRecords::kNone) records_.hot(at).ended = true;
}

}  // namespace DeziDUzadu
