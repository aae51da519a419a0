// Runs actions on the main thread in the next frame. SDK callbacks that may arrive on another
// thread hand their work over through executeInUpdate; the ad network runs the queue once per
// frame. Any thread may queue; the queue is guarded by a mutex.
#pragma once

#include <functional>

namespace engine::ads {

class MobileAdsEventExecutor {
 public:
  static void executeInUpdate(std::function<void()> action);

  // Main thread, once per frame: runs what was queued before this call. Actions queued while
  // it runs wait for the next frame.
  static void runQueued();
  // Drops what is queued (the network that would run it is shutting down).
  static void clear();
};

}  // namespace engine::ads
