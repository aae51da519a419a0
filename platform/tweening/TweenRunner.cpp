/*
 * Turns tween requests into kernel records and keeps beside them, by id index, what placements,
 * completions and cancels need. A handle carries the packed record id; later calls resolve it to a
 * position first and do nothing once the tween has ended. The animation phase advances the runner,
 * and the pass calls back into write and complete for records it does not handle alone.
 */
#include "platform/tweening/TweenRunner.h"

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Frame times add up in floats; a tween this close to its duration has reached it.
constexpr float kDurationTolerance = 1e-5f;

Vec3 rounded(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// A handle's id: the kernel's id of the record, in one number.
std::uint64_t packed(TweenKernel::Id id) { return static_cast<std::uint64_t>(id.start) << 32 | id.index; }
// Start 3 with index 5 packs to 0x300000005: the narrowing cast gives back the 5, the shift the 3.
TweenKernel::Id unpacked(std::uint64_t id) {
  return {static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id >> 32)};
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine)
    : kernel_(engine, *this, {TweenKernel::Completion::WithLastStep, kDurationTolerance, false}),
      engine_(engine.serial()) {
  engine.addPhaseHandler(FramePhase::Animation, [this, &engine] {
    advance(static_cast<float>(engine.clock().deltaTime));
  });
}

TweenRunner& installTweening(Engine& engine) { return engine.context<TweenRunner>(); }

TweenHandle TweenRunner::start(Tween tween) {
  TweenKernel::Start s;
  s.length = tween.duration;
  s.curve = static_cast<std::uint8_t>(Ease::OutQuad);
  s.state = TweenKernel::kQuiet;
  if (tween.property == Property::Value) {
    s.from = tween.from.x;
    s.to = tween.to.x;
  } else {
    // A placement's record eases from 0 to 1: the pass works out its eased progress.
    s.to = 1;
    s.state |= tween.property == Property::Scale ? kScales : kMoves;
  }
  // Without a target the record keeps slot 0, so no object's destruction ends it.
  if (const Object* target = tween.target.object()) {
    s.targetSlot = target->slot();
    s.targetGeneration = target->slotGeneration();
  }
  s.setValue = std::move(tween.setValue);
  const TweenKernel::Id id = kernel_.add(std::move(s));
  if (id.index == extras_.size()) extras_.emplace_back();
  // The callback of the id's earlier tween leaves once this one is in place.
  std::function<void()> gone = std::move(extras_[id.index].onComplete);
  extras_[id.index] = {tween.target, tween.owner, tween.from, tween.to, {}};
  return TweenHandle(engine_, packed(id));
}

std::size_t TweenRunner::locate(std::uint64_t id) const { return kernel_.find(unpacked(id)); }

bool TweenRunner::running(std::uint64_t id) const { return locate(id) != TweenKernel::kNone; }

void TweenRunner::setOnComplete(std::uint64_t id, std::function<void()> onComplete) {
  const std::size_t i = locate(id);
  if (i == TweenKernel::kNone) return;
  extras_[kernel_.indexAt(i)].onComplete = std::move(onComplete);
  // While the record is quiet the kernel ends it alone, and the callback would not be reached.
  kernel_.state(i) &= ~TweenKernel::kQuiet;
}

void TweenRunner::setEase(std::uint64_t id, Ease ease) {
  if (const std::size_t i = locate(id); i != TweenKernel::kNone) kernel_.setCurve(i, static_cast<std::uint8_t>(ease));
}

void TweenRunner::setSnapping(std::uint64_t id, bool snap) {
  const std::size_t i = locate(id);
  if (i == TweenKernel::kNone) return;
  std::uint8_t& state = kernel_.state(i);
  state = snap ? state | kSnaps : state & ~kSnaps;
}

void TweenRunner::endWithoutCallback(std::size_t i) {
  // Ended first: the callback's captures are destroyed on return, and a destructor among them that
  // uses this handle then finds no tween.
  kernel_.end(i);
  std::function<void()> gone = std::move(extras_[kernel_.indexAt(i)].onComplete);
}

void TweenRunner::cancel(std::uint64_t id) {
  if (const std::size_t i = locate(id); i != TweenKernel::kNone) endWithoutCallback(i);
}

void TweenRunner::cancelAll(const SceneObject& owner) {
  // Ending only marks a record, so positions hold still throughout the loop.
  for (std::size_t i = 0; i < kernel_.size(); ++i)
    if (!(kernel_.state(i) & TweenKernel::kEnded) && extras_[kernel_.indexAt(i)].owner.get() == &owner)
      endWithoutCallback(i);
}

void TweenRunner::advance(float deltaTime) {
  kernel_.pass(kernel_.size(), deltaTime, deltaTime);
  kernel_.compact();
}

// Placements and snapped values.
void TweenRunner::write(std::size_t i, float value, bool done) {
  const std::uint8_t state = kernel_.state(i);
  if (state & (kScales | kMoves)) {
    const Extra& e = extras_[kernel_.indexAt(i)];
    // Halfway through, OutQuad gives 0.75, so 2 to 6 stands at 5. The last step takes the end
    // itself, free of rounding error; with snapping, an end of 2.6 still lands on 3.
    Vec3 v = done ? e.to : e.from + (e.to - e.from) * value;
    if (state & kSnaps) v = rounded(v);
    // The cast is unchecked: a placement must be started with a SceneObject as its target.
    Transform& transform = static_cast<SceneObject*>(e.target.get())->transform();
    if (state & kScales) transform.setLocalScale(v);
    else transform.setLocalPosition(v);
  } else {
    kernel_.setter(i)(state & kSnaps ? std::round(value) : value);
  }
  // Comes after the write, so that the callback sees the end value; does nothing if the setter has
  // cancelled the tween.
  if (done) kernel_.finish(i);
}

void TweenRunner::complete(std::size_t i) {
  // Moved out before it runs, as a callback that starts a tween may grow extras_ and move the
  // entry it would be running from.
  std::function<void()> onComplete = std::move(extras_[kernel_.indexAt(i)].onComplete);
  kernel_.end(i);
  if (onComplete) onComplete();
}

}  // namespace engine
