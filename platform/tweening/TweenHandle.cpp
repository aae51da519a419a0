/*
 * Passes each call with the stored id to the runner current at that moment, and keeps no pointer
 * to it. Without a runner a call has no effect and running is false, while the setters still
 * return the handle for chaining.
 */
#include "platform/tweening/TweenHandle.h"

#include "platform/tweening/TweenRunner.h"

namespace engine {

TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (TweenRunner* runner = TweenRunner::current()) runner->setOnComplete(id_, std::move(onComplete));
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (TweenRunner* runner = TweenRunner::current()) runner->setEase(id_, ease);
  return *this;
}

TweenHandle& TweenHandle::setSnapping(bool snap) {
  if (TweenRunner* runner = TweenRunner::current()) runner->setSnapping(id_, snap);
  return *this;
}

bool TweenHandle::running() const {
  const TweenRunner* runner = TweenRunner::current();
  return runner && runner->running(id_);
}

void TweenHandle::cancel() {
  if (TweenRunner* runner = TweenRunner::current()) runner->cancel(id_);
}

}  // namespace engine
