// Runs the frame routines of one engine: keeps every waiting routine in the queue of its wait
// and resumes it at its point of the frame. Timed waits sit in heaps keyed by wake time, so
// routines that are not due cost nothing per frame. A queue entry names the routine's frame, its
// slot and the slot's generation when it queued; a resume reads the entry, the slot's generation
// (one dense array) and the frame, nothing else.
//
// Tasks, which their listeners step themselves, have a table of their own: a handle with the task
// bit names one. Starting or ending a task touches its generation and the free list, not the
// owner's list of routines, so that a manager can start and end them by the thousand.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>
#include <utility>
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

  // `engine`: the serial of the engine that owns the runner, which its handles carry.
  RoutineRunner(Clock clock, std::uint32_t engine);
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
  // endTask on each handle in order, in one pass: for a manager whose tasks end by the thousand.
  void endTasks(std::span<const RoutineHandle> handles);
  // Stops the routine or task of `handle` if `owner` runs it; a handle of another component's
  // routine, or of one that has ended, does nothing.
  void stop(RoutineHandle handle, const Component* owner);
  void stopAll(Component* owner);
  bool running(RoutineHandle h) const {
    if (isTask(h)) return taskRunning(h);
    return h.engine_ == engine_ && h.index_ && h.index_ < generations_.size() &&
           generations_[h.index_] == h.generation_;
  }
  std::size_t runningCount() const { return live_; }

  // Points of the frame.
  void resumeNextFrame();
  void resumeTimed();
  void resumeEndOfFrame();
  bool inEndOfFramePass() const { return inEndOfFramePass_; }

 private:
  friend struct detail::FrameAwaiter;
  friend struct detail::WaitAwaiter;
  friend struct detail::StartAndWaitAwaiter;
  friend class RoutineHandle;
  friend struct Routine::promise_type;

  // The routines waiting for one routine or task to end, in the order they began to wait.
  struct EndWaitList {
    std::uint32_t first = 0, last = 0;
  };
  // What only starts, stops and ends read; the generations live apart, read by every resume.
  struct Slot {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint32_t prevOwned = 0, nextOwned = 0;
    EndWaitList endWaits;
  };
  // What a stop from outside and a waiter read of a task. Its generation, apart, is odd while the
  // task runs, so that a scan for an owner's tasks needs no handle.
  struct Task {
    TaskListener* listener = nullptr;
    Component* owner = nullptr;
    std::uint32_t cookie = 0;
    EndWaitList endWaits;
  };
  static constexpr std::uint32_t kTaskBit = 1u << 31;
  struct Entry {
    void* frame = nullptr;  // of a routine; the generation tells whether it still lives
    std::uint32_t index = 0, generation = 0;
  };
  // Entries in the order they came. Appending is a compare and three stores through a cursor and
  // growing happens out of line, so that the routine bodies that append stay small. The entry is
  // taken by value and stored field by field: built on the stack and copied as a whole, it would
  // be read back wider than it was written, which stalls the store.
  class EntryQueue {
   public:
    void push(Entry e) {
      if (next_ == limit_) [[unlikely]]
        return pushGrowing(e);
      next_->frame = e.frame;
      next_->index = e.index;
      next_->generation = e.generation;
      ++next_;
    }
    void append(const EntryQueue& other);
    void reserve(std::size_t n);
    std::size_t size() const { return static_cast<std::size_t>(next_ - entries_.data()); }
    bool empty() const { return next_ == entries_.data(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    void clear() { next_ = entries_.data(); }
    void swap(EntryQueue& other) noexcept {
      entries_.swap(other.entries_);
      std::swap(next_, other.next_);
      std::swap(limit_, other.limit_);
    }

   private:
    void pushGrowing(Entry e);
    std::vector<Entry> entries_;  // all of it room; those before next_ are queued
    Entry* next_ = nullptr;
    Entry* limit_ = nullptr;
  };
  struct TimedEntry {
    double wake;
    std::uint64_t sequence;
    std::uint64_t frameIssued;
    Entry routine;
  };
  // A routine waiting for the end of a slot's routine or task, in that slot's list.
  struct EndWait {
    Entry waiter;
    std::uint32_t generation = 0;  // of the slot waited for
    std::uint32_t next = 0;        // in the slot's list, or in the free list
  };

  [[nodiscard]] static bool isTask(RoutineHandle h) { return h.index_ & kTaskBit; }
  [[nodiscard]] static std::uint32_t taskOf(RoutineHandle h) { return h.index_ & ~kTaskBit; }
  bool taskRunning(RoutineHandle h) const {
    const std::uint32_t id = taskOf(h);
    return h.engine_ == engine_ && id < taskGenerations_.size() && taskGenerations_[id] == h.generation_;
  }
  RoutineHandle handle(std::uint32_t index, std::uint32_t generation) const {
    return RoutineHandle(index, generation, engine_);
  }
  // Ends the task of `h` if it runs; tells waiters, not the listener.
  void endTaskIfRunning(RoutineHandle h);
  // A running task ends: its generation turns even and its entry is free.
  void retireTask(std::uint32_t id) {
    ++taskGenerations_[id];
    freeTasks_.push_back(id);
    --live_;
  }
  EndWaitList& endWaitsOf(RoutineHandle h) {
    return isTask(h) ? tasks_[taskOf(h)].endWaits : slots_[h.index_].endWaits;
  }
  std::uint32_t allocateSlot(Routine::Handle h, Component* owner);
  Entry entryOf(Routine::Handle h) const {
    const std::uint32_t slot = h.promise().slot;
    return {h.address(), slot, generations_[slot]};
  }
  // Makes this the runner of the routine code that runs until the scope ends, within any other.
  class ResumingScope {
   public:
    explicit ResumingScope(RoutineRunner* runner) : previous_(std::exchange(resuming_, runner)) {}
    ~ResumingScope() { resuming_ = previous_; }
    ResumingScope(const ResumingScope&) = delete;
    ResumingScope& operator=(const ResumingScope&) = delete;

   private:
    RoutineRunner* previous_;
  };
  // Runs the routine of `e` up to its next wait if `e` is still current, then ends it if it is over.
  void resume(const Entry& e);
  void resumeAll(EntryQueue& queue);
  // After a run: a routine that finished or was stopped during it gives up its slot.
  void endAfterRun(const Entry& e);
  // Moves the slot's generation on, so that its handles and queue entries go stale.
  void retire(std::uint32_t index) {
    if (++generations_[index] == 0) generations_[index] = 1;  // zero names no routine
  }
  // Frees a slot whose routine is not executing, destroying its frame.
  void release(std::uint32_t index);
  // Ends a routine from outside; one on the call stack is freed once it suspends.
  void endFromOutside(std::uint32_t index);
  // Ends a running task from outside and tells its listener.
  void stopTask(std::uint32_t id);
  void waitForEnd(RoutineHandle target, const Entry& waiter);
  // Resumes, in the order they began, the routines waiting for this routine or task to end.
  void notifyEnd(RoutineHandle ended) {
    if (endWaitCount_ && endWaitsOf(ended).first) resumeEndWaiters(ended);
  }
  void resumeEndWaiters(RoutineHandle ended);
  void queueNextFrame(Entry e) {
    if (*clock_.frameCount != laterFrame_) [[unlikely]]
      return queueNextFrameInNewFrame(e);
    nextFrameLater_.push(e);
  }
  void queueNextFrameInNewFrame(Entry e);
  void queueEndOfFrame(Entry e) { endOfFrame_.push(e); }
  // A routine stopped while it ran is never resumed again, so its wait is not queued.
  void queue(Routine::Handle h, const detail::WaitAwaiter& wait);
  // Waits begun in an earlier frame than the current one are due at the next next-frame pass.
  void rollOverNextFrame();
  void resumeTimedHeap(std::vector<TimedEntry>& heap, std::vector<TimedEntry>& incoming, double now);
  void unlinkOwner(std::uint32_t index);
  bool current(const Entry& e) const { return generations_[e.index] == e.generation; }

  Clock clock_;
  std::uint32_t engine_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> generations_;  // of each slot; a freed slot's moves on at once
  std::vector<std::uint32_t> free_;
  std::vector<Task> tasks_;
  std::vector<std::uint32_t> taskGenerations_;
  std::vector<std::uint32_t> freeTasks_;
  std::size_t live_ = 0;
  std::uint64_t sequence_ = 0;
  bool inEndOfFramePass_ = false;
  std::exception_ptr error_;  // raised by the routine that is ending, until its resumer logs or rethrows it

  EntryQueue nextFrame_;       // due at the next next-frame pass
  EntryQueue nextFrameLater_;  // begun in frame laterFrame_: due a frame later
  std::uint64_t laterFrame_ = 0;
  EntryQueue nextFrameWork_, endOfFrame_, endOfFrameWork_;
  std::vector<TimedEntry> gameHeap_, gameIncoming_, realHeap_, realIncoming_, deferred_;
  std::vector<EndWait> endWaits_;  // the first is none; free ones chain from freeEndWait_
  std::uint32_t freeEndWait_ = 0;
  std::size_t endWaitCount_ = 0;

  // The runner whose routine code runs on the one thread: what a suspending routine queues into,
  // as its frame keeps no runner.
  static RoutineRunner* resuming_;
};

inline void detail::FrameAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept {
  // A routine stopped while it ran queues a stale entry: its slot moves on again when it is freed.
  RoutineRunner& runner = *RoutineRunner::resuming_;
  if (endOfFrame) runner.queueEndOfFrame(runner.entryOf(h));
  else runner.queueNextFrame(runner.entryOf(h));
}

}  // namespace engine
