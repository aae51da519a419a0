#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/detail/SmallObjectPool.h"

namespace engine {

RoutineRunner* RoutineRunner::resuming_ = nullptr;

namespace detail {

// Coroutine frames come from the small-object pools, so starting a routine in steady state
// does not reach the system allocator.
void* allocateFrame(std::size_t size) { return pool::allocate(size); }
void freeFrame(void* p, std::size_t size) noexcept { pool::release(p, size); }

void WaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineRunner::resuming_->queue(h, *this);
}

void StartAndWaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  RoutineRunner* runner = RoutineRunner::resuming_;
  Routine routine(child);
  if (h.promise().state == RunState::Ended) return;  // stopped already: the child never starts
  RoutineHandle childHandle = runner->start(std::move(routine), runner->slots_[h.promise().slot].owner);
  runner->queue(h, WaitAwaiter{WaitKind::RoutineEnd, 0, childHandle});
}

void FinalAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) noexcept {
  h.promise().state = RunState::Ended;
}
}  // namespace detail

// The routine ends right after this, and whoever resumed it takes the error at once.
void Routine::promise_type::unhandled_exception() noexcept {
  RoutineRunner::resuming_->error_ = std::current_exception();
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const {
  Engine* e = Engine::withSerial(engine_);
  return e && e->routines().running(*this);
}

// ---------------------------------------------------------------------------------------------

RoutineRunner::RoutineRunner(Clock clock, std::uint32_t engine)
    : clock_(clock), engine_(engine), slots_(1), generations_(1, 1), endWaits_(1) {
  constexpr std::size_t kReserve = 1024;
  for (auto* queue : {&nextFrame_, &nextFrameLater_, &nextFrameWork_, &endOfFrame_, &endOfFrameWork_})
    queue->reserve(kReserve);
}

RoutineRunner::~RoutineRunner() {
  for (auto& s : slots_)
    if (s.handle) s.handle.destroy();
}

std::uint32_t RoutineRunner::allocateSlot(Routine::Handle h, Component* owner) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    slots_.emplace_back();
    generations_.push_back(1);
    index = static_cast<std::uint32_t>(slots_.size() - 1);
  }
  Slot& s = slots_[index];
  s.handle = h;
  s.owner = owner;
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
  Routine::promise_type& p = h.promise();
  p.slot = index;
  const Entry e = entryOf(h);
  p.state = detail::RunState::Running;
  ResumingScope scope(this);
  h.resume();
  if (p.state != detail::RunState::Running) {
    std::exception_ptr error = std::exchange(error_, nullptr);
    release(index);
    notifyEnd(handle(e.index, e.generation));
    if (error) std::rethrow_exception(error);
  } else {
    p.state = detail::RunState::Waiting;
  }
  return handle(index, e.generation);
}

RoutineHandle RoutineRunner::startTask(Component* owner, TaskListener& listener, std::uint32_t cookie) {
  std::uint32_t id;
  if (!freeTasks_.empty()) {
    id = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    id = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
    taskGenerations_.push_back(0);
  }
  Task& t = tasks_[id];
  t.listener = &listener;
  t.owner = owner;
  t.cookie = cookie;
  owner->hasTasks_ = true;
  ++live_;
  return handle(id | kTaskBit, ++taskGenerations_[id]);
}

// Defined ahead of their callers, so that they inline.
inline void RoutineRunner::unlinkOwner(std::uint32_t index) {
  Slot& s = slots_[index];
  if (s.prevOwned) slots_[s.prevOwned].nextOwned = s.nextOwned;
  else if (s.owner) s.owner->firstRoutine_ = s.nextOwned;
  if (s.nextOwned) slots_[s.nextOwned].prevOwned = s.prevOwned;
  s.prevOwned = s.nextOwned = 0;
  s.owner = nullptr;
}

inline void RoutineRunner::release(std::uint32_t index) {
  Slot& s = slots_[index];
  if (s.owner) unlinkOwner(index);
  s.handle.destroy();
  s.handle = nullptr;
  retire(index);
  free_.push_back(index);
  --live_;
}

inline void RoutineRunner::endTaskIfRunning(RoutineHandle h) {
  if (!isTask(h) || !taskRunning(h)) return;
  retireTask(taskOf(h));
  notifyEnd(h);
}

void RoutineRunner::endTask(RoutineHandle handle) { endTaskIfRunning(handle); }

void RoutineRunner::endTasks(std::span<const RoutineHandle> handles) {
  // Room for every freed entry up front, so that the loops below are the ends and nothing else.
  const std::size_t room = freeTasks_.size() + handles.size();
  if (room > freeTasks_.capacity()) freeTasks_.reserve(std::max(room, 2 * freeTasks_.capacity()));
  if (endWaitCount_) {
    for (const RoutineHandle& h : handles) endTaskIfRunning(h);
    return;
  }
  // Nobody waits for any of them, so there is no one to tell: a loop without that test ends a
  // crowd of tasks about a tenth faster.
  for (const RoutineHandle& h : handles)
    if (isTask(h) && taskRunning(h)) retireTask(taskOf(h));
}

// A current entry always names a waiting routine: a routine queues one entry as it suspends and
// the entry is used up when it resumes, so a running routine has none.
inline void RoutineRunner::resume(const Entry& e) {
  if (!current(e)) return;
  Routine::Handle h = Routine::Handle::from_address(e.frame);
  Routine::promise_type& p = h.promise();
  p.state = detail::RunState::Running;
  h.resume();
  if (p.state != detail::RunState::Running) [[unlikely]]
    return endAfterRun(e);
  p.state = detail::RunState::Waiting;
}

void RoutineRunner::endAfterRun(const Entry& e) {
  if (std::exception_ptr error = std::exchange(error_, nullptr)) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      log(std::string("Routine stopped by an error: ") + ex.what());
    } catch (...) {
      log("Routine stopped by an error");
    }
  }
  release(e.index);
  notifyEnd(handle(e.index, e.generation));
}

void RoutineRunner::waitForEnd(RoutineHandle target, const Entry& waiter) {
  std::uint32_t w = freeEndWait_;
  if (w) {
    freeEndWait_ = endWaits_[w].next;
  } else {
    w = static_cast<std::uint32_t>(endWaits_.size());
    endWaits_.emplace_back();
  }
  endWaits_[w] = {waiter, target.generation_, 0};
  EndWaitList& list = endWaitsOf(target);
  if (list.last) endWaits_[list.last].next = w;
  else list.first = w;
  list.last = w;
  ++endWaitCount_;
}

void RoutineRunner::resumeEndWaiters(RoutineHandle ended) {
  ResumingScope scope(this);
  // Take this generation's waits out of the list first: a waiter that resumes may start a routine
  // or task in the same slot and be waited for there. Waits of another generation stay.
  const std::uint32_t generation = ended.generation_;
  std::uint32_t first = 0, last = 0, kept = 0, keptLast = 0;
  EndWaitList& list = endWaitsOf(ended);
  for (std::uint32_t w = list.first; w;) {
    const std::uint32_t next = endWaits_[w].next;
    std::uint32_t& head = endWaits_[w].generation == generation ? first : kept;
    std::uint32_t& tail = endWaits_[w].generation == generation ? last : keptLast;
    if (tail) endWaits_[tail].next = w;
    else head = w;
    tail = w;
    endWaits_[w].next = 0;
    w = next;
  }
  list = {kept, keptLast};  // before any resume, which may move the lists
  while (first) {
    const std::uint32_t w = first;
    first = endWaits_[w].next;
    const Entry waiter = endWaits_[w].waiter;
    endWaits_[w].next = freeEndWait_;
    freeEndWait_ = w;
    --endWaitCount_;
    resume(waiter);
  }
}

void RoutineRunner::endFromOutside(std::uint32_t index) {
  const Slot& s = slots_[index];
  if (s.handle.promise().state == detail::RunState::Running) {
    // Still on the call stack: it reads as ended now and is freed once it suspends.
    s.handle.promise().state = detail::RunState::Ended;
    retire(index);
    unlinkOwner(index);
    return;
  }
  release(index);
}

void RoutineRunner::stopTask(std::uint32_t id) {
  const Task t = tasks_[id];  // a copy: the listener may start tasks, which can move the table
  retireTask(id);
  t.listener->taskStopped(t.cookie);
}

void RoutineRunner::stop(RoutineHandle handle, const Component* owner) {
  if (!running(handle)) return;
  if (isTask(handle)) {
    if (tasks_[taskOf(handle)].owner != owner) return;
    stopTask(taskOf(handle));
  } else {
    if (slots_[handle.index_].owner != owner) return;
    endFromOutside(handle.index_);
  }
  notifyEnd(handle);
}

void RoutineRunner::stopAll(Component* owner) {
  if (!owner->runsRoutines()) return;
  // End them all first, then tell their waiters, so that no waiter can start new work on this
  // component while its routines are being stopped. Its tasks are found in the task table, which
  // is scanned only for a component that has started one.
  std::vector<RoutineHandle> ended;
  for (std::uint32_t i = owner->firstRoutine_; i; i = slots_[i].nextOwned) ended.push_back(handle(i, generations_[i]));
  const std::size_t routines = ended.size();
  if (owner->hasTasks_) {
    owner->hasTasks_ = false;  // until it starts another
    for (std::uint32_t id = 0; id < tasks_.size(); ++id)
      if (taskGenerations_[id] % 2 && tasks_[id].owner == owner) ended.push_back(handle(id | kTaskBit, taskGenerations_[id]));
  }
  for (std::size_t i = 0; i < routines; ++i) endFromOutside(ended[i].index_);
  for (std::size_t i = routines; i < ended.size(); ++i)
    if (taskRunning(ended[i])) stopTask(taskOf(ended[i]));  // a listener may have ended it
  for (const RoutineHandle& h : ended) notifyEnd(h);
}

void RoutineRunner::EntryQueue::reserve(std::size_t n) {
  if (n <= entries_.size()) return;
  const std::size_t queued = size();
  entries_.resize(n);
  next_ = entries_.data() + queued;
  limit_ = entries_.data() + entries_.size();
}

void RoutineRunner::EntryQueue::pushGrowing(Entry e) {
  reserve(std::max<std::size_t>(16, entries_.size() * 2));
  push(e);
}

void RoutineRunner::EntryQueue::append(const EntryQueue& other) {
  for (std::size_t i = 0; i < other.size(); ++i) push(other[i]);
}

void RoutineRunner::rollOverNextFrame() {
  if (nextFrame_.empty()) nextFrame_.swap(nextFrameLater_);
  else nextFrame_.append(nextFrameLater_);
  nextFrameLater_.clear();
  laterFrame_ = *clock_.frameCount;
}

void RoutineRunner::queueNextFrameInNewFrame(Entry e) {
  rollOverNextFrame();
  nextFrameLater_.push(e);
}

void RoutineRunner::queue(Routine::Handle h, const detail::WaitAwaiter& wait) {
  if (h.promise().state == detail::RunState::Ended) return;
  const Entry e = entryOf(h);
  switch (wait.kind) {
    case detail::WaitKind::GameSeconds:
      gameIncoming_.push_back({*clock_.gameTime + wait.seconds, sequence_++, *clock_.frameCount, e});
      break;
    case detail::WaitKind::RealSeconds:
      realIncoming_.push_back({*clock_.realTime + wait.seconds, sequence_++, *clock_.frameCount, e});
      break;
    case detail::WaitKind::RoutineEnd:
      if (running(wait.target)) waitForEnd(wait.target, e);
      else queueNextFrame(e);  // already over: carry on at the next frame
      break;
  }
}

namespace {
// Routine frames live apart; fetching them some resumes ahead, for writing since a resume writes
// its frame, hides the cache misses of long passes. A resume takes a few nanoseconds and a miss
// to memory about a hundred: 8 ahead left much of it showing.
constexpr std::size_t kPassPrefetchDistance = 32;

// Waits are given in float seconds; this absorbs their rounding against the double clock.
constexpr double kWakeTolerance = 1e-5;

struct LaterWake {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.wake > b.wake || (a.wake == b.wake && a.sequence > b.sequence);
  }
};
}  // namespace

void RoutineRunner::resumeAll(EntryQueue& queue) {
  ResumingScope scope(this);
  for (std::size_t i = 0, n = queue.size(); i < n; ++i) {
    if (i + kPassPrefetchDistance < n) __builtin_prefetch(queue[i + kPassPrefetchDistance].frame, 1);
    resume(queue[i]);
  }
  queue.clear();
}

void RoutineRunner::resumeNextFrame() {
  // A wait that began earlier in this frame (in an update, say) ends in the next one.
  if (*clock_.frameCount != laterFrame_) rollOverNextFrame();
  nextFrame_.swap(nextFrameWork_);
  resumeAll(nextFrameWork_);
}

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
  ResumingScope scope(this);
  resumeTimedHeap(gameHeap_, gameIncoming_, *clock_.gameTime);
  resumeTimedHeap(realHeap_, realIncoming_, *clock_.realTime);
}

void RoutineRunner::resumeEndOfFrame() {
  inEndOfFramePass_ = true;
  endOfFrame_.swap(endOfFrameWork_);
  resumeAll(endOfFrameWork_);
  inEndOfFramePass_ = false;
}

}  // namespace engine
