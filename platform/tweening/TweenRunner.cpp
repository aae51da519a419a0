#include "platform/tweening/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Frame times add up in floats; a tween this close to its duration has reached it.
constexpr float kDurationTolerance = 1e-5f;

std::shared_ptr<TweenRunner>& installed() {
  static std::shared_ptr<TweenRunner> runner;
  return runner;
}

Vec3 rounded(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

TweenRunner* TweenRunner::current() { return installed().get(); }

TweenRunner& installTweening(Engine& engine) {
  auto runner = std::make_shared<TweenRunner>();
  installed() = runner;
  engine.addPhaseHandler(FramePhase::Animation, [runner] {
    if (installed() == runner) runner->advance(Time::deltaTime());
  });
  return *runner;
}

TweenHandle TweenRunner::start(Tween tween) {
  tween.id = nextId_++;
  tween.elapsed = 0;
  tween.ended = false;
  tweens_.push_back(std::move(tween));
  return TweenHandle(tweens_.back().id);
}

TweenRunner::Tween* TweenRunner::find(std::uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const Tween& t, std::uint64_t i) { return t.id < i; });
  return it != tweens_.end() && it->id == id && !it->ended ? &*it : nullptr;
}

void TweenRunner::cancel(std::uint64_t id) {
  if (Tween* t = find(id)) t->ended = true;
}

void TweenRunner::cancelAll(const SceneObject& owner) {
  for (Tween& t : tweens_)
    if (t.owner.get() == &owner) t.ended = true;
}

std::size_t TweenRunner::runningCount() const {
  auto running = std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.ended; });
  return static_cast<std::size_t>(running);
}

void TweenRunner::write(Tween& t, float progress) {
  float e = eased(t.ease, progress);
  Vec3 v = t.from + (t.to - t.from) * e;
  if (t.snap) v = rounded(v);
  switch (t.property) {
    case Property::Scale: static_cast<SceneObject*>(t.target.get())->transform().setLocalScale(v); break;
    case Property::LocalPosition: static_cast<SceneObject*>(t.target.get())->transform().setLocalPosition(v); break;
    case Property::Value: t.setValue(v.x); break;
  }
}

void TweenRunner::advance(float deltaTime) {
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = tweens_[i];
    if (t.ended) continue;
    if (!t.target) {
      t.ended = true;
      continue;
    }
    t.elapsed += deltaTime;
    bool done = t.elapsed >= t.duration - kDurationTolerance;
    write(t, done ? 1.0f : clamp01(t.elapsed / t.duration));
    if (!done) continue;
    t.ended = true;
    // The callback may start tweens and so move this record: take it out first.
    std::function<void()> onComplete = std::move(t.onComplete);
    if (onComplete) onComplete();
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.ended; }), tweens_.end());
}

}  // namespace engine
