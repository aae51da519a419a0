#include "platform/tweening/TweenHandle.h"

#include "platform/tweening/TweenRunner.h"

namespace engine {
namespace {
TweenRunner::Tween* liveTween(std::uint64_t id) {
  TweenRunner* runner = TweenRunner::current();
  return runner ? runner->find(id) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (TweenRunner::Tween* t = liveTween(id_)) t->onComplete = std::move(onComplete);
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (TweenRunner::Tween* t = liveTween(id_)) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setSnapping(bool snap) {
  if (TweenRunner::Tween* t = liveTween(id_)) t->snap = snap;
  return *this;
}

bool TweenHandle::running() const { return liveTween(id_) != nullptr; }

void TweenHandle::cancel() {
  if (TweenRunner* runner = TweenRunner::current()) runner->cancel(id_);
}

}  // namespace engine
