// A running tween of the general tweening library, set up fluently where it is started:
//
//   Tweens::scale(label, {2, 2, 2}, 0.3f).setOnComplete([&] { Tweens::scale(label, 1, 0.3f); });
//
// A handle whose tween has ended (or was cancelled) does nothing, and so does one of another engine.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tweening/Ease.h"

namespace engine {

class TweenRunner;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Called once, after the final value has been written; not when the tween is cancelled or its
  // target is destroyed.
  TweenHandle& setOnComplete(std::function<void()> onComplete);
  TweenHandle& setEase(Ease ease);
  // Rounds every written value to a whole number.
  TweenHandle& setSnapping(bool snap = true);

  bool running() const;
  void cancel();

 private:
  friend class TweenRunner;
  TweenHandle(std::uint32_t engine, std::uint64_t id) : engine_(engine), id_(id) {}
  // The runner of the handle's engine, if that engine lives.
  TweenRunner* runner() const;
  std::uint32_t engine_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace engine
