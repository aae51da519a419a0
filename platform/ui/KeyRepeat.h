// Key repeat for held keys: a key acts in the frame it goes down, then after a delay, then at
// a steady interval while it stays the held key (on the real clock).
#pragma once

namespace engine::ui {

class KeyRepeat {
 public:
  static constexpr double kDelay = 0.5;
  static constexpr double kInterval = 0.1;

  // Whether `key` acts now: `pressed` is true in the frame it went down (or when it took over
  // from another key).
  bool fires(int key, bool pressed, double now);
  // Nothing is held.
  void release() { key_ = kNone; }

 private:
  static constexpr int kNone = -1;
  int key_ = kNone;
  double next_ = 0;
};

}  // namespace engine::ui
