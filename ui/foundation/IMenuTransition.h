// One way of showing and hiding a menu. A menu starts all of its transitions together and hears
// of completion only from the longest one.
#pragma once

#include <functional>

namespace DeziDUzadu {

class IMenuTransition {
 public:
  using Action = std::function<void()>;

  virtual ~IMenuTransition() = default;

  // Seconds the transition takes.
  virtual float length() const = 0;
  // Each starts its animation and calls `onFinished` once it is over.
  virtual void closeAnimation(Action onFinished) = 0;
  virtual void openAnimation(Action onFinished) = 0;
};

}  // namespace DeziDUzadu
