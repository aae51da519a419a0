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

bool alive(std::uint32_t slot, std::uint32_t generation) { return ObjectTable::generation(slot) == generation; }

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

void TweenRunner::Records::push(Step step, Detail detail) {
  steps.push_back(std::move(step));
  elapsed.push_back(0);
  details.push_back(std::move(detail));
}

std::ptrdiff_t TweenRunner::Records::find(std::uint64_t id) const {
  auto it = std::lower_bound(details.begin(), details.end(), id,
                             [](const Detail& d, std::uint64_t i) { return d.id < i; });
  return it != details.end() && it->id == id ? it - details.begin() : -1;
}

TweenHandle TweenRunner::start(Tween tween) {
  Step step;
  step.setValue = std::move(tween.setValue);
  if (const Object* target = tween.target.object()) {
    step.targetSlot = target->slot();
    step.targetGeneration = target->slotGeneration();
  }
  step.duration = tween.duration;
  step.from = tween.from.x;
  step.to = tween.to.x;
  step.property = tween.property;
  Detail detail{nextId_++, tween.target, tween.owner, tween.from, tween.to, nullptr};
  const std::uint64_t id = detail.id;
  (advancing_ ? started_ : running_).push(std::move(step), std::move(detail));
  ++live_;
  return TweenHandle(id);
}

TweenRunner::Located TweenRunner::locate(std::uint64_t id) {
  for (Records* records : {&running_, &started_}) {
    const std::ptrdiff_t i = records->find(id);
    if (i >= 0 && !records->steps[i].ended) return {&records->steps[i], &records->details[i]};
  }
  return {};
}

bool TweenRunner::running(std::uint64_t id) const {
  for (const Records* records : {&running_, &started_}) {
    const std::ptrdiff_t i = records->find(id);
    if (i >= 0) return !records->steps[i].ended;
  }
  return false;
}

void TweenRunner::setOnComplete(std::uint64_t id, std::function<void()> onComplete) {
  if (Detail* d = locate(id).detail) d->onComplete = std::move(onComplete);
}

void TweenRunner::setEase(std::uint64_t id, Ease ease) {
  if (Step* s = locate(id).step) s->ease = ease;
}

void TweenRunner::setSnapping(std::uint64_t id, bool snap) {
  if (Step* s = locate(id).step) s->snap = snap;
}

void TweenRunner::end(Step& step, Detail& detail) {
  step.ended = true;
  detail.onComplete = nullptr;
  --live_;
}

void TweenRunner::cancel(std::uint64_t id) {
  if (Located t = locate(id); t.step) end(*t.step, *t.detail);
}

void TweenRunner::cancelAll(const SceneObject& owner) {
  for (Records* records : {&running_, &started_})
    for (std::size_t i = 0; i < records->steps.size(); ++i)
      if (!records->steps[i].ended && records->details[i].owner.get() == &owner)
        end(records->steps[i], records->details[i]);
}

void TweenRunner::writePlacement(const Step& s, const Detail& d, float progress, bool done) {
  Vec3 v = done ? d.to : d.from + (d.to - d.from) * eased(s.ease, progress);
  if (s.snap) v = rounded(v);
  Transform& transform = static_cast<SceneObject*>(d.target.get())->transform();
  if (s.property == Property::Scale) transform.setLocalScale(v);
  else transform.setLocalPosition(v);
}

void TweenRunner::advance(float deltaTime) {
  // Starts during the pass go apart, so the records stay where they are while setters and
  // callbacks run.
  advancing_ = true;
  std::vector<Step>& steps = running_.steps;
  float* const elapsed = running_.elapsed.data();
  for (std::size_t i = 0, count = steps.size(); i < count; ++i) {
    Step& s = steps[i];
    if (s.ended) {
      s.setValue = nullptr;  // its captures go now, not at the sweep
      continue;
    }
    if (!alive(s.targetSlot, s.targetGeneration)) {
      end(s, running_.details[i]);
      continue;
    }
    const float run = elapsed[i] += deltaTime;
    const bool done = run >= s.duration - kDurationTolerance;
    const float progress = done ? 1.0f : clamp01(run / s.duration);
    if (s.property == Property::Value) {
      float v = done ? s.to : s.from + (s.to - s.from) * eased(s.ease, progress);
      s.setValue(s.snap ? std::round(v) : v);
    } else {
      writePlacement(s, running_.details[i], progress, done);
    }
    if (!done || s.ended) continue;  // a setter may have cancelled its own tween
    std::function<void()> onComplete = std::move(running_.details[i].onComplete);
    end(s, running_.details[i]);
    s.setValue = nullptr;
    if (onComplete) onComplete();
  }
  advancing_ = false;
  settle();
}

void TweenRunner::settle() {
  std::vector<Step>& steps = running_.steps;
  std::size_t startedLive = 0;
  for (const Step& s : started_.steps) startedLive += s.ended ? 0 : 1;
  if (const std::size_t ended = steps.size() - (live_ - startedLive); ended * 4 > steps.size()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].ended) continue;
      if (kept != i) {
        steps[kept] = std::move(steps[i]);
        running_.elapsed[kept] = running_.elapsed[i];
        running_.details[kept] = std::move(running_.details[i]);
      }
      ++kept;
    }
    steps.resize(kept);
    running_.elapsed.resize(kept);
    running_.details.resize(kept);
  }
  for (std::size_t i = 0; i < started_.steps.size(); ++i)
    if (!started_.steps[i].ended) running_.push(std::move(started_.steps[i]), std::move(started_.details[i]));
  started_.steps.clear();
  started_.elapsed.clear();
  started_.details.clear();
}

}  // namespace engine
