#include "tween/TweenManager.h"

#include <algorithm>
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
using Block = TweenRecords::Block;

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
inline void stepPacked(Block& b, std::size_t s, EasingFunction ease, float frameTime, Tween* reader) {
  b.rest[s] -= frameTime;
  const float progress = 1 - b.rest[s] / b.length[s];
  if (reader) {
    reader->resttime = b.rest[s];
    reader->progress = progress;
  }
  b.setValue[s](ease(b.from[s], b.to[s], progress));
}

void stepThroughTween(Block& b, std::size_t s, TweenType type, Tween& t) {
  t.resttime -= t.time();
  t.progress = 1 - t.resttime / t.originaltime;
  b.rest[s] = t.resttime;
  applyStepFor(type)(t);
}

// A tween about to complete is fetched some records ahead, as its callback, its rewind and its
// release all read it: its whole object and the counts in front of it.
constexpr std::size_t kFetchAhead = 8;
void prefetchTween(const Tween* t) {
  if (!t) return;
  const char* begin = reinterpret_cast<const char*>(t) - 16;
  for (std::size_t at = 0; at < sizeof(Tween) + 16; at += 64) __builtin_prefetch(begin + at, 1);
}

// Whether record s of the block is quiet, not yet ended, and has written its last value.
bool endsQuietly(const Block& b, std::size_t s) {
  return (b.state[s] & (TweenRecords::kQuiet | TweenRecords::kEnded)) == TweenRecords::kQuiet && !(b.rest[s] > 0);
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
  if (!stepping_) compact();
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
  // Every start lets go of more ended tweens than it makes, so that they never pile up.
  records_.release(kReleasedPerStart);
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
  records_.cycle(i) = cycle;
  // Not compacted under its own feet: a setter that stops every tween leaves the records in place.
  const bool wasStepping = std::exchange(stepping_, true);
  try {
    Block& b = records_.block(i);
    const std::size_t s = TweenRecords::slot(i);
    if (records_.state(i) & TweenRecords::kThroughTween) stepThroughTween(b, s, t->type, *t);
    else stepPacked(b, s, t->easeFunc, t->time(), t.get());
  } catch (...) {
    stepping_ = wasStepping;
    records_.end(i);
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
  clocks_[0] = engine::Time::deltaTime();
  clocks_[1] = engine::Time::unscaledDeltaTime();
  records_.release(kReleasedPerPass);
  stepping_ = true;
  for (std::size_t first = 0; first < n; first += TweenRecords::kBlock)
    stepBlock(first, std::min(TweenRecords::kBlock, n - first));
  stepping_ = false;
  endQuietCycles();
  compact();
}

void TweenManager::endQuietCycles() {
  if (quietEnds_.empty()) return;
  runner().endTasks(quietEnds_);
  quietEnds_.clear();
}

void TweenManager::stepBlock(std::size_t first, std::size_t count) {
  Block& b = records_.block(first);
  // A crowd that ends together ends a block at a time: nothing in it runs a caller's code.
  if (endsQuietly(b, 0) && endsQuietly(b, count - 1)) {
    std::size_t s = 1;
    while (s < count && endsQuietly(b, s)) ++s;
    if (s == count) {
      records_.endAll(first, count);
      quietEnds_.insert(quietEnds_.end(), b.cycle, b.cycle + count);
      return;
    }
  }
  // The arithmetic of the ordinary records first, in one tight loop; then, in start order, their
  // writes and everything else: completions, other kinds, first looks. A setter or callback can
  // only end a later record (which then writes nothing), not change the numbers computed here.
  bool ordinary[TweenRecords::kBlock];
  float value[TweenRecords::kBlock];  // the fraction of each record, then its eased value
  const float scaled = clocks_[0], unscaled = clocks_[1];
  for (std::size_t s = 0; s < count; ++s) {
    const float rest = b.rest[s];
    const bool steps = ((b.state[s] & ~TweenRecords::kQuiet) == 0) & (rest > 0);
    const float stepped = rest - (b.clock[s] == TweenRecords::Clock::Unscaled ? unscaled : scaled);
    b.rest[s] = steps ? stepped : rest;
    value[s] = 1 - stepped / b.length[s];
    ordinary[s] = steps;
  }
  // Runs of one curve are eased together (a caller's own curve is not ordinary: it is called where
  // its errors are caught). Most blocks hold a single curve, which the block knows.
  for (std::size_t s = 0, end; s < count; s = end) {
    const EasingBatch easeAll = b.easeAll[s];
    if (b.oneCurve) end = count;
    else
      for (end = s + 1; end < count && b.easeAll[end] == easeAll;) ++end;
    if (easeAll) easeAll(b.from + s, b.to + s, value + s, end - s);
  }
  // Long passes run from memory: what the pass reads of the next block (this one at the end) is
  // fetched while this one is written, a stretch a record.
  const TweenRecords::Block* nextBlock = records_.nextBlock(first);
  const char* next = reinterpret_cast<const char*>(nextBlock ? nextBlock : &b);
  constexpr std::size_t kStretch = TweenRecords::kPassBytes / TweenRecords::kBlock;
  static_assert(kStretch <= 64, "a prefetch a record reaches every line");
  std::size_t s = 0;
  while (s < count) {
    try {
      for (; s < count; ++s) {
        __builtin_prefetch(next + s * kStretch, 0, 2);
        // A setter can end a later record, which then writes nothing.
        const std::uint8_t state = b.state[s];
        if (ordinary[s] && !(state & TweenRecords::kEnded)) {
          b.setValue[s](value[s]);
        } else if (endsQuietly(b, s)) {
          // Its last value is written: it ends without a look at its tween.
          records_.end(first + s);
          quietEnds_.push_back(b.cycle[s]);
        } else {
          if (s + kFetchAhead < count && !(b.state[s + kFetchAhead] & TweenRecords::kQuiet))
            prefetchTween(records_.cold(first + s + kFetchAhead).tween.get());
          stepUnusual(first + s);
        }
      }
    } catch (const std::exception& e) {
      fail(first + s++, e.what());
    } catch (...) {
      fail(first + s++, "an unknown error");
    }
  }
}

void TweenManager::stepUnusual(std::size_t i) {
  std::uint8_t& state = records_.state(i);
  if (state & TweenRecords::kEnded) return;
  TweenRecords::Cold& c = records_.cold(i);
  if (state & TweenRecords::kFresh) {
    // A tween held by the manager alone has no one to read its running state, and with no
    // callback and no repeat no one looks at it again.
    state &= ~TweenRecords::kFresh;
    const Tween& t = *c.tween;
    if (c.tween.use_count() > 1) state |= TweenRecords::kWritesBack;
    else if (!t.OnComplete && t.repeat == TweenRepeat::Once && !(state & TweenRecords::kThroughTween))
      state |= TweenRecords::kQuiet;
  }
  Block& b = records_.block(i);
  const std::size_t s = TweenRecords::slot(i);
  if (!(b.rest[s] > 0)) finish(i);
  else if (state & TweenRecords::kThroughTween) stepThroughTween(b, s, static_cast<TweenType>(c.type), *c.tween);
  else
    stepPacked(b, s, c.ease, clocks_[static_cast<int>(b.clock[s])],
               state & TweenRecords::kWritesBack ? c.tween.get() : nullptr);
}

void TweenManager::compact() {
  const bool frozen = frozenFrame_ == engine::Time::frameCount();
  const std::size_t left = records_.dropEnded(frozen ? frozenCount_ : 0);
  if (frozen) frozenCount_ = left;
}

void TweenManager::finish(std::size_t i) {
  records_.end(i);
  Block& b = records_.block(i);
  const std::size_t s = TweenRecords::slot(i);
  // Taken out: the callback may start tweens, which adds records.
  std::shared_ptr<Tween> t = std::move(records_.cold(i).tween);
  const engine::RoutineHandle cycle = records_.cycle(i);
  if (!(b.state[s] & TweenRecords::kThroughTween)) {
    t->resttime = b.rest[s];
    t->progress = 1 - t->resttime / b.length[s];
  }
  if (t->OnComplete) t->OnComplete();
  checkRepeat(t);
  runner().endTask(cycle);
}

void TweenManager::fail(std::size_t i, const char* what) {
  engine::log(std::string("Tween stopped by an error: ") + what);
  records_.end(i);
  runner().endTask(records_.cycle(i));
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
  if (std::uint32_t at = records_.positionOf(cookie); at != TweenRecords::kNone) records_.end(at);
}

}  // namespace DeziDUzadu
