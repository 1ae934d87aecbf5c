#pragma once
// Timed routines: coroutines that wait game seconds or one frame between their steps.
//
//   engine::Routine wave() {
//     for (int i = 0; i < 5; ++i) { spawn(); co_await engine::wait_seconds(0.8f); }
//   }
//   start_routine(wave());
#include <exception>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {

class Scheduler;

struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame } kind = Kind::None;
  double resume_at = 0;  // game time, for Seconds
  uint64_t frame_suspended = 0;
};

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_{};
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled by the global time scale); always at least until the next frame.
inline WaitSeconds wait_seconds(float seconds) { return {seconds}; }
inline NextFrame next_frame() { return {}; }

}  // namespace engine
