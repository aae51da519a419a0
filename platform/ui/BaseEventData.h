// What every event system event carries: whether a receiver has used it up.
#pragma once

namespace engine::ui {

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  // Marks the event as handled: the event system then sends nothing more for it in this frame
  // (an input field that takes the keys stops them from moving the selection).
  void use() { used_ = true; }
  void reset() { used_ = false; }

 private:
  bool used_ = false;
};

}  // namespace engine::ui
