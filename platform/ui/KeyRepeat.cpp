// KeyRepeat: the delay-then-interval timing of a held key.
#include "platform/ui/KeyRepeat.h"

namespace engine::ui {

bool KeyRepeat::fires(int key, bool pressed, double now) {
  if (pressed || key != key_) {
    key_ = key;
    next_ = now + kDelay;
    return true;
  }
  // A little slack: frame times are floats summed into the clock.
  if (now + 1e-6 < next_) return false;
  next_ += kInterval;
  if (next_ < now) next_ = now + kInterval;
  return true;
}

}  // namespace engine::ui
