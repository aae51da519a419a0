// Frame routines: C++20 coroutines that run on a component and suspend until a later point of
// the frame. Starting one runs it up to its first wait inside the starting call.
//
//   Routine Spawner::spawn() {
//     while (running) { co_await WaitForSeconds{2}; make(); }
//   }
//   RoutineHandle h = startRoutine(spawn());
//
// Waits: WaitForNextFrame, WaitForEndOfFrame, WaitForSeconds (game clock), WaitForSecondsRealtime,
// a RoutineHandle (until that routine has ended) and a Routine (started on the same component,
// then waited for).
#pragma once

#include "platform/core/Coroutine.h"
#include <cstdint>

namespace engine {

class RoutineRunner;
class Component;
namespace detail {
struct StartAndWaitAwaiter;
}

// Names one routine of one engine: in another engine it names nothing, whatever runs there.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True once a start has set it, even after the routine has ended.
  explicit operator bool() const { return index_ != 0; }
  bool empty() const { return index_ == 0; }
  // The routine has not ended yet (not finished, not stopped).
  bool running() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineRunner;
  RoutineHandle(std::uint32_t index, std::uint32_t generation, std::uint32_t engine)
      : index_(index), generation_(generation), engine_(engine) {}
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
  std::uint32_t engine_ = 0;  // the serial of the engine that runs it
};

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds = 0;
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class RoutineRunner;
  friend struct detail::StartAndWaitAwaiter;
  explicit Routine(Handle h) : handle_(h) {}
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  Handle handle_;
};

namespace detail {
enum class WaitKind : std::uint8_t { GameSeconds, RealSeconds, RoutineEnd };
// Ended: finished, or stopped while on the call stack; the one that resumed it then frees it.
enum class RunState : std::uint8_t { Waiting, Running, Ended };

// The commonest waits: queued inline where the routine suspends (defined in RoutineRunner.h),
// with nothing kept in the routine's frame while it waits.
struct FrameAwaiter {
  bool endOfFrame;
  bool await_ready() const noexcept { return false; }
  inline void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  RoutineHandle target{};
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

struct StartAndWaitAwaiter {
  Routine::Handle child;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

void* allocateFrame(std::size_t size);
void freeFrame(void* p, std::size_t size) noexcept;
}  // namespace detail

// Eight bytes, all a resume needs from the frame: a pass over many routines is bound by the bytes
// of frame it touches. The runner is the one resuming the routine, the slot's generation is in the
// runner, and an error is rare, so it waits in the runner too.
struct Routine::promise_type {
  std::uint32_t slot = 0;
  detail::RunState state = detail::RunState::Waiting;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  coro::suspend_always initial_suspend() noexcept { return {}; }
  detail::FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;

  detail::FrameAwaiter await_transform(WaitForNextFrame) { return {false}; }
  detail::FrameAwaiter await_transform(WaitForEndOfFrame) { return {true}; }
  detail::WaitAwaiter await_transform(WaitForSeconds w) { return {detail::WaitKind::GameSeconds, w.seconds}; }
  detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
    return {detail::WaitKind::RealSeconds, w.seconds};
  }
  detail::WaitAwaiter await_transform(RoutineHandle h) { return {detail::WaitKind::RoutineEnd, 0, h}; }
  detail::StartAndWaitAwaiter await_transform(Routine&& r) { return {r.release()}; }

  static void* operator new(std::size_t size) { return detail::allocateFrame(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::freeFrame(p, size); }
};

}  // namespace engine

// The runner, so that every routine body sees the inline part of its waits.
#include "platform/core/RoutineRunner.h"
