// Runs the frame routines of one engine: keeps every waiting routine in the queue of its wait
// and resumes it at its point of the frame. Timed waits sit in heaps keyed by wake time, so
// routines that are not due cost nothing per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

// The owner of tasks: work that a routine handle names, stops and lets others wait for, but that
// its owner steps itself instead of the runner's queues (a tween manager's packed records).
class TaskListener {
 public:
  // The task was stopped from outside: by its handle, or with every routine of its component.
  virtual void taskStopped(std::uint32_t cookie) = 0;

 protected:
  ~TaskListener() = default;
};

class RoutineRunner {
 public:
  struct Clock {
    const double* gameTime;
    const double* realTime;
    const std::uint64_t* frameCount;
  };

  explicit RoutineRunner(Clock clock);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs `routine` up to its first wait. An error raised before that wait reaches the caller.
  RoutineHandle start(Routine routine, Component* owner);
  // A task of `owner`, running until its listener ends it or someone stops it; `cookie` tells the
  // listener which of its tasks was stopped.
  RoutineHandle startTask(Component* owner, TaskListener& listener, std::uint32_t cookie);
  // The listener's own end of a task: waiters resume, the listener is not told.
  void endTask(RoutineHandle handle);
  // Stops the routine or task of `handle` if `owner` runs it; a handle of another component's
  // routine, or of one that has ended, does nothing.
  void stop(RoutineHandle handle, const Component* owner);
  void stopAll(Component* owner);
  bool running(RoutineHandle handle) const;
  std::size_t runningCount() const { return live_; }

  // Points of the frame.
  void resumeNextFrame();
  void resumeTimed();
  void resumeEndOfFrame();
  bool inEndOfFramePass() const { return inEndOfFramePass_; }

  static RoutineRunner* active() { return active_; }

 private:
  friend struct detail::WaitAwaiter;
  friend struct detail::StartAndWaitAwaiter;
  friend class RoutineHandle;

  struct Slot {
    Routine::Handle handle;   // empty for a task
    TaskListener* listener = nullptr;  // set for a task
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = 0, nextOwned = 0;
    bool executing = false;
    bool ended = false;  // stopped while executing; cleaned up when it next suspends
    std::uint32_t cookie = 0;
    bool occupied() const { return handle || listener; }
  };
  struct Entry {
    std::uint32_t index, generation;
  };
  struct TimedEntry {
    double wake;
    std::uint64_t sequence;
    std::uint64_t frameIssued;
    Entry routine;
  };
  struct EndWait {
    Entry target, waiter;
  };

  std::uint32_t allocateSlot(Routine::Handle h, Component* owner);
  // Releases a slot stopped from outside, telling a task's listener.
  void releaseStopped(std::uint32_t index);
  void resume(Entry e);
  void prefetch(Entry e) const;
  void runSlot(std::uint32_t index);
  void release(std::uint32_t index);
  void notifyEnd(Entry ended);
  void enqueue(std::uint32_t index, const detail::WaitAwaiter& wait);
  void resumeTimedHeap(std::vector<TimedEntry>& heap, std::vector<TimedEntry>& incoming, double now);
  void unlinkOwner(std::uint32_t index);
  bool current(Entry e) const { return slots_[e.index].generation == e.generation && slots_[e.index].occupied(); }

  Clock clock_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
  std::uint64_t sequence_ = 0;
  bool inEndOfFramePass_ = false;

  struct FrameEntry {
    Entry routine;
    std::uint64_t frameIssued;
  };
  std::vector<FrameEntry> nextFrame_, nextFrameWork_;
  std::vector<Entry> endOfFrame_, endOfFrameWork_;
  std::vector<TimedEntry> gameHeap_, gameIncoming_, realHeap_, realIncoming_, deferred_;
  std::vector<EndWait> endWaits_;

  static RoutineRunner* active_;
};

}  // namespace engine
