// Runs the frame routines of one engine: keeps every waiting routine in the queue of its wait
// and resumes it at its point of the frame. Timed waits sit in heaps keyed by wake time, so
// routines that are not due cost nothing per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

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
  void stop(RoutineHandle handle);
  void stopAll(Component* owner);
  bool running(RoutineHandle handle) const;
  std::size_t runningCount() const { return live_; }

  // Points of the frame.
  void resumeNextFrame();
  void resumeTimed();
  void resumeEndOfFrame();

  static RoutineRunner* active() { return active_; }

 private:
  friend struct detail::WaitAwaiter;
  friend struct detail::StartAndWaitAwaiter;
  friend class RoutineHandle;

  struct Slot {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = 0, nextOwned = 0;
    bool executing = false;
    bool ended = false;  // stopped while executing; cleaned up when it next suspends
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
  void resume(Entry e);
  void prefetch(Entry e) const;
  void runSlot(std::uint32_t index);
  void release(std::uint32_t index);
  void notifyEnd(Entry ended);
  void enqueue(std::uint32_t index, const detail::WaitAwaiter& wait);
  void resumeTimedHeap(std::vector<TimedEntry>& heap, std::vector<TimedEntry>& incoming, double now);
  void unlinkOwner(std::uint32_t index);
  bool current(Entry e) const { return slots_[e.index].generation == e.generation && slots_[e.index].handle; }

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
