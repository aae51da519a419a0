/*
 * Hands work from other threads to the main thread through one mutex-guarded queue.
 */
#include "platform/ads/MobileAdsEventExecutor.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine::ads {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> queued;
  std::vector<std::function<void()>> running;  // main thread only; keeps its capacity
};

Queue& queue() {
  static Queue q;
  return q;
}

}  // namespace

void MobileAdsEventExecutor::executeInUpdate(std::function<void()> action) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.queued.push_back(std::move(action));
}

void MobileAdsEventExecutor::runQueued() {
  Queue& q = queue();
  {
    std::lock_guard lock(q.mutex);
    if (q.queued.empty()) return;
    // `running` was left empty by the last call, so the swap takes the whole batch and leaves an
    // empty queue. The lock ends before the actions run, because an action that calls
    // executeInUpdate would otherwise lock the same mutex twice.
    q.running.swap(q.queued);
  }
  for (auto& action : q.running) {
    try {
      action();
    } catch (const std::exception& e) {
      log(std::string("An action handed to the main thread failed: ") + e.what());
    }
  }
  q.running.clear();
}

void MobileAdsEventExecutor::clear() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.queued.clear();
}

}  // namespace engine::ads
