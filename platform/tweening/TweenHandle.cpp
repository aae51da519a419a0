/*
 * Forwards each handle call to the runner of its engine, looked up afresh by serial, so that a
 * handle keeps no pointer that could dangle.
 */
#include "platform/tweening/TweenHandle.h"

#include "platform/core/Engine.h"
#include "platform/tweening/TweenRunner.h"

namespace engine {

TweenRunner* TweenHandle::runner() const {
  Engine* engine = Engine::withSerial(engine_);
  return engine ? engine->findContext<TweenRunner>() : nullptr;
}

// Without a runner the callback is dropped, yet the handle is still returned, so chained calls go
// on.
TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (TweenRunner* r = runner()) r->setOnComplete(id_, std::move(onComplete));
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (TweenRunner* r = runner()) r->setEase(id_, ease);
  return *this;
}

TweenHandle& TweenHandle::setSnapping(bool snap) {
  if (TweenRunner* r = runner()) r->setSnapping(id_, snap);
  return *this;
}

// No runner counts as not running.
bool TweenHandle::running() const {
  const TweenRunner* r = runner();
  return r && r->running(id_);
}

void TweenHandle::cancel() {
  if (TweenRunner* r = runner()) r->cancel(id_);
}

}  // namespace engine
