#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

class Behaviour;
class AsyncOperation;
class CoroutineRunner;
struct CoroutineState;

// Waits a coroutine can co_await.
struct NextFrame {};
struct WaitForEndOfFrame {};
// Resumes after the next fixed step (its FixedUpdate calls and physics callbacks).
struct WaitForFixedUpdate {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

class Coroutine;

// A weak handle to a started coroutine; co_await it to wait for its end.
class CoroutineRef {
 public:
  CoroutineRef() = default;
  explicit CoroutineRef(std::weak_ptr<CoroutineState> state) : state_(std::move(state)) {}
  // Finished, stopped or never started.
  bool IsDone() const;
  bool IsValid() const { return !state_.expired(); }
  explicit operator bool() const { return !IsDone(); }
  std::shared_ptr<CoroutineState> State() const { return state_.lock(); }
  bool operator==(const CoroutineRef& other) const {
    return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
  }

 private:
  std::weak_ptr<CoroutineState> state_;
};

enum class WaitKind {
  kNone,
  kNextFrame,
  kSeconds,
  kSecondsRealtime,
  kEndOfFrame,
  kFixedUpdate,
  kUntil,
  kWhile,
  kAsync,
  kCoroutine,
};

// The return type of coroutine functions. Start it with Behaviour::StartCoroutine.
class Coroutine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::kNone;
    double wait_until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<CoroutineState> child;
    std::exception_ptr exception;
    CoroutineState* state = nullptr;  // set when started

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct Awaiter {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitForEndOfFrame);
    Awaiter await_transform(WaitForFixedUpdate);
    Awaiter await_transform(WaitForSeconds wait);
    Awaiter await_transform(WaitForSecondsRealtime wait);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(WaitWhile wait);
    Awaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    Awaiter await_transform(CoroutineRef coroutine);
    // Starts the inner coroutine on the same owner and waits for it.
    Awaiter await_transform(Coroutine coroutine);
  };

  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  // Hands the frame over to the runner.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// One started coroutine, kept by the runner.
struct CoroutineState {
  Coroutine::Handle handle;
  Behaviour* owner = nullptr;
  std::shared_ptr<detail::ObjectLife> owner_life;
  uint64_t id = 0;
  int suspended_frame = -1;
  bool suspended_at_end_of_frame = false;
  bool running = false;  // inside its own resume
  bool done = false;
  bool stopped = false;
};

}  // namespace engine
