#include "platform/tweening/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

using Flag = TweenColumns::Flag;

// Frame times add up in floats; a tween this close to its duration has reached it.
constexpr float kDurationTolerance = 1e-5f;

Vec3 rounded(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

bool reached(float run, float duration) { return run >= duration - kDurationTolerance; }

// The fraction of its duration a tween has run. A tween that has not reached its duration has one
// longer than the tolerance: the guard only keeps the division finite for those that have, whose
// values are their ends whatever this gives.
float progressOf(float run, float duration) {
  return std::min(std::max(run / std::max(duration, kDurationTolerance), 0.0f), 1.0f);
}

// The numbers of `count` tweens on one curve, in a loop the compiler vectorises.
template <Ease E>
void workOut(std::size_t count, float deltaTime, float* __restrict elapsed, const float* __restrict duration,
             const float* __restrict from, const float* __restrict to, float* __restrict value,
             bool* __restrict done) {
  for (std::size_t k = 0; k < count; ++k) {
    const float run = elapsed[k] += deltaTime;
    const float progress = easedBy<E>(progressOf(run, duration[k]));
    const float start = from[k], end = to[k], between = start + (end - start) * progress;
    const bool ends = reached(run, duration[k]);
    done[k] = ends;
    value[k] = ends ? end : between;
  }
}

std::uint8_t flagsOf(TweenRunner::Property property) {
  switch (property) {
    case TweenRunner::Property::Scale: return Flag::kScales;
    case TweenRunner::Property::LocalPosition: return Flag::kMoves;
    case TweenRunner::Property::Value: break;
  }
  return 0;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine.serial()) {
  engine.addPhaseHandler(FramePhase::Animation, [this, &engine] {
    advance(static_cast<float>(engine.clock().deltaTime));
  });
}

TweenRunner& installTweening(Engine& engine) { return engine.context<TweenRunner>(); }

TweenHandle TweenRunner::start(Tween tween) {
  TweenColumns::Start s;
  s.id = nextId_++;
  s.duration = tween.duration;
  s.from = tween.from.x;
  s.to = tween.to.x;
  s.flags = flagsOf(tween.property);
  if (const Object* target = tween.target.object()) {
    s.targetSlot = target->slot();
    s.targetGeneration = target->slotGeneration();
  }
  s.setValue = std::move(tween.setValue);
  s.detail = {tween.target, tween.owner, tween.from, tween.to, 0};
  const std::uint64_t id = s.id;
  (advancing_ ? started_ : running_).push(std::move(s));
  ++live_;
  return TweenHandle(engine_, id);
}

TweenRunner::Located TweenRunner::locate(std::uint64_t id) {
  for (TweenColumns* tweens : {&running_, &started_}) {
    const std::ptrdiff_t i = tweens->find(id);
    if (i >= 0) {
      if (tweens->flags[i] & Flag::kEnded) return {};
      return {tweens, static_cast<std::size_t>(i)};
    }
  }
  return {};
}

bool TweenRunner::running(std::uint64_t id) const {
  for (const TweenColumns* tweens : {&running_, &started_})
    if (const std::ptrdiff_t i = tweens->find(id); i >= 0) return !(tweens->flags[i] & Flag::kEnded);
  return false;
}

void TweenRunner::setOnComplete(std::uint64_t id, std::function<void()> onComplete) {
  Located t = locate(id);
  if (!t.tweens) return;
  std::uint8_t& flags = t.tweens->flags[t.i];
  std::uint32_t& entry = t.tweens->detail[t.i].callback;
  if (!(flags & Flag::kCallsBack)) {
    if (freeCallbacks_.empty()) {
      entry = static_cast<std::uint32_t>(callbacks_.size());
      callbacks_.emplace_back();
    } else {
      entry = freeCallbacks_.back();
      freeCallbacks_.pop_back();
    }
    flags |= Flag::kCallsBack;
  }
  callbacks_[entry] = std::move(onComplete);
}

void TweenRunner::setEase(std::uint64_t id, Ease ease) {
  Located t = locate(id);
  if (!t.tweens) return;
  t.tweens->ease[t.i] = ease;
  // A setter or callback earlier in the batch being stepped: the tween's numbers are already out.
  if (advancing_ && t.tweens == &running_ && t.i - batch_.first < batch_.count) recompute(t.i - batch_.first);
}

void TweenRunner::setSnapping(std::uint64_t id, bool snap) {
  Located t = locate(id);
  if (!t.tweens) return;
  std::uint8_t& flags = t.tweens->flags[t.i];
  flags = snap ? flags | Flag::kSnaps : flags & ~Flag::kSnaps;
}

std::function<void()> TweenRunner::takeCallback(TweenColumns& tweens, std::size_t i) {
  tweens.flags[i] &= ~Flag::kCallsBack;
  const std::uint32_t entry = tweens.detail[i].callback;
  freeCallbacks_.push_back(entry);
  return std::move(callbacks_[entry]);
}

void TweenRunner::end(TweenColumns& tweens, std::size_t i) {
  if (tweens.flags[i] & Flag::kCallsBack) takeCallback(tweens, i);
  tweens.flags[i] |= Flag::kEnded;
  --live_;
}

void TweenRunner::cancel(std::uint64_t id) {
  if (Located t = locate(id); t.tweens) end(*t.tweens, t.i);
}

void TweenRunner::cancelAll(const SceneObject& owner) {
  for (TweenColumns* tweens : {&running_, &started_})
    for (std::size_t i = 0; i < tweens->size(); ++i)
      if (!(tweens->flags[i] & Flag::kEnded) && tweens->detail[i].owner.get() == &owner) end(*tweens, i);
}

void TweenRunner::advance(float deltaTime) {
  advancing_ = true;
  for (std::size_t first = 0, count = running_.size(); first < count; first += kBatch)
    stepBatch(first, std::min(kBatch, count - first), deltaTime);
  batch_.count = 0;
  advancing_ = false;
  settle();
}

void TweenRunner::stepBatch(std::size_t first, std::size_t count, float deltaTime) {
  batch_.first = first;
  batch_.count = count;
  workOutBatch(deltaTime);
  // Most batches are on one target (an effect's or a screen's): its liveness is looked up once,
  // and holds while no object is destroyed.
  const std::uint32_t* const slot = running_.targetSlot.data() + first;
  const std::uint32_t* const generation = running_.targetGeneration.data() + first;
  std::uint32_t others = 0;
  for (std::size_t k = 0; k < count; ++k) others |= (slot[k] ^ slot[0]) | (generation[k] ^ generation[0]);
  if (others) return writeBatch([this, first](std::size_t k) { return running_.targetAlive(first + k); });
  const bool alive = running_.targetAlive(first);
  const std::uint64_t removals = ObjectTable::removals();
  writeBatch([alive, removals](std::size_t) { return alive && ObjectTable::removals() == removals; });
}

template <class TargetAlive>
void TweenRunner::writeBatch(TargetAlive targetAlive) {
  // The columns stay where they are during the pass: starts go apart.
  const std::size_t first = batch_.first, count = batch_.count;
  const std::uint8_t* const flags = running_.flags.data() + first;
  const bool* const done = batch_.done;
  const float* const value = batch_.value;
  std::function<void(float)>* const setValue = running_.setValue.data() + first;
  for (std::size_t k = 0; k < count; ++k) {
    if (flags[k] == 0 && targetAlive(k)) {
      setValue[k](value[k]);
      if (done[k]) complete(first + k);
    } else {
      stepUnusual(first + k, k);
    }
  }
}

void TweenRunner::workOutBatch(float deltaTime) {
  const std::size_t first = batch_.first, count = batch_.count;
  const Ease* const ease = running_.ease.data() + first;
  auto workOutRun = [&](std::size_t k, std::size_t end) {
    const std::size_t i = first + k;
    withCurve(ease[k], [&](auto curve) {
      workOut<decltype(curve)::value>(end - k, deltaTime, running_.elapsed.data() + i, running_.duration.data() + i,
                                      running_.from.data() + i, running_.to.data() + i, batch_.value + k,
                                      batch_.done + k);
    });
  };
  // Most batches are on one curve, which a loop without an early exit tells cheaply.
  unsigned mixed = 0;
  for (std::size_t k = 1; k < count; ++k) mixed |= static_cast<unsigned>(ease[k]) ^ static_cast<unsigned>(ease[0]);
  if (!mixed) return workOutRun(0, count);
  for (std::size_t k = 0, end; k < count; k = end) {
    for (end = k + 1; end < count && ease[end] == ease[k];) ++end;
    workOutRun(k, end);
  }
}

void TweenRunner::recompute(std::size_t k) {
  const std::size_t i = batch_.first + k;
  const float from = running_.from[i], to = running_.to[i];
  batch_.value[k] = batch_.done[k] ? to : from + (to - from) * easedProgress(i);
}

void TweenRunner::stepUnusual(std::size_t i, std::size_t k) {
  const std::uint8_t flags = running_.flags[i];
  if (flags & Flag::kEnded) {
    running_.setValue[i] = nullptr;  // its captures go now, not at the sweep
    return;
  }
  if (!running_.targetAlive(i)) return end(running_, i);
  const bool done = batch_.done[k];
  if (flags & TweenColumns::kPlaces) {
    writePlacement(i, done);
  } else {
    const float v = batch_.value[k];
    running_.setValue[i](flags & Flag::kSnaps ? std::round(v) : v);
  }
  if (done) complete(i);
}

float TweenRunner::easedProgress(std::size_t i) const {
  return eased(running_.ease[i], progressOf(running_.elapsed[i], running_.duration[i]));
}

void TweenRunner::writePlacement(std::size_t i, bool done) {
  const TweenColumns::Detail& d = running_.detail[i];
  Vec3 v = done ? d.to : d.from + (d.to - d.from) * easedProgress(i);
  if (running_.flags[i] & Flag::kSnaps) v = rounded(v);
  Transform& transform = static_cast<SceneObject*>(d.target.get())->transform();
  if (running_.flags[i] & Flag::kScales) transform.setLocalScale(v);
  else transform.setLocalPosition(v);
}

void TweenRunner::complete(std::size_t i) {
  std::uint8_t& flags = running_.flags[i];
  if (flags & Flag::kEnded) return;  // its setter cancelled it
  running_.setValue[i] = nullptr;
  // Most tweens end without a callback: no function object is made for them (a crowd of ends
  // costs a quarter more with one).
  if (!(flags & Flag::kCallsBack)) {
    flags |= Flag::kEnded;
    --live_;
    return;
  }
  std::function<void()> onComplete = takeCallback(running_, i);
  end(running_, i);
  if (onComplete) onComplete();
}

void TweenRunner::settle() {
  std::size_t startedLive = 0;
  for (std::uint8_t flags : started_.flags) startedLive += flags & Flag::kEnded ? 0 : 1;
  if (live_ == startedLive) running_.clear();
  else if (const std::size_t ended = running_.size() - (live_ - startedLive); ended * 4 > running_.size())
    running_.dropEnded();
  if (started_.size() == 0) return;
  if (startedLive < started_.size()) started_.dropEnded();
  running_.takeAll(started_);
}

}  // namespace engine
