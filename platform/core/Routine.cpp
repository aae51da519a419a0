#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SmallObjectPool.h"

namespace engine {

RoutineRunner* RoutineRunner::active_ = nullptr;

namespace detail {

// Coroutine frames come from the small-object pools, so starting a routine in steady state
// does not reach the system allocator.
void* allocateFrame(std::size_t size) { return pool::allocate(size); }
void freeFrame(void* p, std::size_t size) noexcept { pool::release(p, size); }

bool WaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineRunner* runner = h.promise().runner;
  runner->enqueue(h.promise().slot, *this);
  return true;
}

bool StartAndWaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  RoutineRunner* runner = h.promise().runner;
  std::uint32_t self = h.promise().slot;
  RoutineHandle childHandle = runner->start(Routine(child), runner->slots_[self].owner);
  WaitAwaiter wait{WaitKind::RoutineEnd, 0, childHandle};
  runner->enqueue(self, wait);
  return true;
}

void FinalAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) noexcept {
  h.promise().finished = true;
}
}  // namespace detail

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const {
  const RoutineRunner* r = RoutineRunner::active();
  return r && r->running(*this);
}

// ---------------------------------------------------------------------------------------------

RoutineRunner::RoutineRunner(Clock clock) : clock_(clock), slots_(1) {
  active_ = this;
  constexpr std::size_t kReserve = 1024;
  nextFrame_.reserve(kReserve);
  nextFrameWork_.reserve(kReserve);
  endOfFrame_.reserve(kReserve);
  endOfFrameWork_.reserve(kReserve);
}

RoutineRunner::~RoutineRunner() {
  for (auto& s : slots_)
    if (s.handle) s.handle.destroy();
  if (active_ == this) active_ = nullptr;
}

bool RoutineRunner::running(RoutineHandle h) const {
  return h.index_ && h.index_ < slots_.size() && current({h.index_, h.generation_}) &&
         !slots_[h.index_].ended;
}

std::uint32_t RoutineRunner::allocateSlot(Routine::Handle h, Component* owner) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    slots_.emplace_back();
    index = static_cast<std::uint32_t>(slots_.size() - 1);
  }
  Slot& s = slots_[index];
  s.handle = h;
  s.listener = nullptr;
  s.owner = owner;
  s.executing = false;
  s.ended = false;
  s.prevOwned = 0;
  s.nextOwned = owner->firstRoutine_;
  if (s.nextOwned) slots_[s.nextOwned].prevOwned = index;
  owner->firstRoutine_ = index;
  ++live_;
  return index;
}

RoutineHandle RoutineRunner::start(Routine routine, Component* owner) {
  Routine::Handle h = routine.release();
  std::uint32_t index = allocateSlot(h, owner);
  h.promise().runner = this;
  h.promise().slot = index;
  RoutineHandle handle(index, slots_[index].generation);

  Slot& s = slots_[index];
  s.executing = true;
  h.resume();
  Slot& after = slots_[index];
  after.executing = false;
  if (after.ended || h.promise().finished) {
    std::exception_ptr error = h.promise().error;
    Entry ended{index, handle.generation_};
    release(index);
    notifyEnd(ended);
    if (error) std::rethrow_exception(error);
  }
  return handle;
}

RoutineHandle RoutineRunner::startTask(Component* owner, TaskListener& listener, std::uint32_t cookie) {
  std::uint32_t index = allocateSlot(nullptr, owner);
  Slot& s = slots_[index];
  s.listener = &listener;
  s.cookie = cookie;
  return RoutineHandle(index, s.generation);
}

void RoutineRunner::endTask(RoutineHandle handle) {
  if (!running(handle)) return;
  release(handle.index_);
  notifyEnd({handle.index_, handle.generation_});
}

void RoutineRunner::runSlot(std::uint32_t index) {
  Routine::Handle h = slots_[index].handle;
  std::uint32_t generation = slots_[index].generation;
  slots_[index].executing = true;
  h.resume();
  Slot& s = slots_[index];
  s.executing = false;
  if (s.ended || h.promise().finished) {
    if (std::exception_ptr error = h.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        log(std::string("Routine stopped by an error: ") + e.what());
      } catch (...) {
        log("Routine stopped by an error");
      }
    }
    release(index);
    notifyEnd({index, generation});
  }
}

void RoutineRunner::resume(Entry e) {
  if (!current(e)) return;
  Slot& s = slots_[e.index];
  if (s.executing || s.ended) return;
  runSlot(e.index);
}

void RoutineRunner::unlinkOwner(std::uint32_t index) {
  Slot& s = slots_[index];
  if (s.prevOwned) slots_[s.prevOwned].nextOwned = s.nextOwned;
  else if (s.owner) s.owner->firstRoutine_ = s.nextOwned;
  if (s.nextOwned) slots_[s.nextOwned].prevOwned = s.prevOwned;
  s.prevOwned = s.nextOwned = 0;
  s.owner = nullptr;
}

// Destroys the frame of a routine that is not executing and frees its slot.
void RoutineRunner::release(std::uint32_t index) {
  Slot& s = slots_[index];
  if (s.owner) unlinkOwner(index);
  if (s.handle) s.handle.destroy();
  s.handle = nullptr;
  s.listener = nullptr;
  if (!s.ended) ++s.generation;
  s.ended = false;
  if (s.generation == 0) s.generation = 1;
  free_.push_back(index);
  --live_;
}

void RoutineRunner::notifyEnd(Entry ended) {
  if (endWaits_.empty()) return;
  for (std::size_t i = 0; i < endWaits_.size();) {
    if (endWaits_[i].target.index == ended.index && endWaits_[i].target.generation == ended.generation) {
      Entry waiter = endWaits_[i].waiter;
      endWaits_[i] = endWaits_.back();
      endWaits_.pop_back();
      resume(waiter);
      i = 0;  // resuming may have changed the list
    } else {
      ++i;
    }
  }
}

void RoutineRunner::releaseStopped(std::uint32_t index) {
  TaskListener* listener = slots_[index].listener;
  std::uint32_t cookie = slots_[index].cookie;
  release(index);
  if (listener) listener->taskStopped(cookie);
}

void RoutineRunner::stop(RoutineHandle handle, const Component* owner) {
  if (!running(handle) || slots_[handle.index_].owner != owner) return;
  std::uint32_t index = handle.index_;
  Slot& s = slots_[index];
  if (s.executing) {
    // Still on the call stack: it reads as ended now and is cleaned up once it suspends.
    s.ended = true;
    ++s.generation;
    if (s.owner) unlinkOwner(index);
    notifyEnd({index, handle.generation_});
    return;
  }
  releaseStopped(index);
  notifyEnd({index, handle.generation_});
}

void RoutineRunner::stopAll(Component* owner) {
  if (!owner->firstRoutine_) return;
  // End them all first, then tell their waiters, so that no waiter can start new work on this
  // component while its routines are being stopped.
  std::vector<Entry> ended;
  for (std::uint32_t i = owner->firstRoutine_; i; i = slots_[i].nextOwned) ended.push_back({i, slots_[i].generation});
  for (const Entry& e : ended) {
    Slot& s = slots_[e.index];
    unlinkOwner(e.index);
    if (s.executing) {
      s.ended = true;
      ++s.generation;
    } else {
      releaseStopped(e.index);
    }
  }
  for (const Entry& e : ended) notifyEnd(e);
}

void RoutineRunner::enqueue(std::uint32_t index, const detail::WaitAwaiter& wait) {
  Slot& s = slots_[index];
  if (s.ended) return;  // stopped while running: never resumed again
  Entry e{index, s.generation};
  switch (wait.kind) {
    case detail::WaitKind::NextFrame:
      nextFrame_.push_back({e, *clock_.frameCount});
      break;
    case detail::WaitKind::EndOfFrame:
      endOfFrame_.push_back(e);
      break;
    case detail::WaitKind::GameSeconds:
      gameIncoming_.push_back({*clock_.gameTime + wait.seconds, sequence_++, *clock_.frameCount, e});
      break;
    case detail::WaitKind::RealSeconds:
      realIncoming_.push_back({*clock_.realTime + wait.seconds, sequence_++, *clock_.frameCount, e});
      break;
    case detail::WaitKind::RoutineEnd:
      if (running(wait.target)) endWaits_.push_back({{wait.target.index_, wait.target.generation_}, e});
      else nextFrame_.push_back({e, *clock_.frameCount});  // already over: carry on at the next frame
      break;
  }
}

void RoutineRunner::resumeNextFrame() {
  // A wait that began earlier in this frame (in an update, say) ends in the next one.
  std::swap(nextFrame_, nextFrameWork_);
  std::uint64_t frame = *clock_.frameCount;
  for (std::size_t i = 0; i < nextFrameWork_.size(); ++i) {
    const FrameEntry& f = nextFrameWork_[i];
    if (f.frameIssued == frame) nextFrame_.push_back(f);
    else resume(f.routine);
  }
  nextFrameWork_.clear();
}

namespace {
constexpr std::size_t kPassPrefetchDistance = 8;

// Waits are given in float seconds; this absorbs their rounding against the double clock.
constexpr double kWakeTolerance = 1e-5;

struct LaterWake {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.wake > b.wake || (a.wake == b.wake && a.sequence > b.sequence);
  }
};
}  // namespace

void RoutineRunner::resumeTimedHeap(std::vector<TimedEntry>& heap, std::vector<TimedEntry>& incoming,
                                    double now) {
  for (const TimedEntry& t : incoming) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), LaterWake{});
  }
  incoming.clear();
  std::uint64_t frame = *clock_.frameCount;
  now += kWakeTolerance;
  while (!heap.empty() && heap.front().wake <= now) {
    std::pop_heap(heap.begin(), heap.end(), LaterWake{});
    TimedEntry t = heap.back();
    heap.pop_back();
    if (t.frameIssued == frame) deferred_.push_back(t);  // a wait never ends in the frame it began
    else resume(t.routine);
  }
  for (const TimedEntry& t : deferred_) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), LaterWake{});
  }
  deferred_.clear();
}

void RoutineRunner::resumeTimed() {
  resumeTimedHeap(gameHeap_, gameIncoming_, *clock_.gameTime);
  resumeTimedHeap(realHeap_, realIncoming_, *clock_.realTime);
}

void RoutineRunner::prefetch(Entry e) const {
  const Slot& s = slots_[e.index];
  if (s.handle) __builtin_prefetch(s.handle.address());
}

void RoutineRunner::resumeEndOfFrame() {
  inEndOfFramePass_ = true;
  std::swap(endOfFrame_, endOfFrameWork_);
  for (std::size_t i = 0, n = endOfFrameWork_.size(); i < n; ++i) {
    // Routine frames live apart; fetching a few ahead hides the cache misses of long passes.
    if (i + kPassPrefetchDistance < n) prefetch(endOfFrameWork_[i + kPassPrefetchDistance]);
    resume(endOfFrameWork_[i]);
  }
  endOfFrameWork_.clear();
  inEndOfFramePass_ = false;
}

}  // namespace engine
