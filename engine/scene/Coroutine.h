#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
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
// The condition of WaitUntil and WaitWhile, held in place. GCC 12 destroys a lambda temporary
// with owning captures (a string, a shared_ptr) in a co_await expression twice, so only
// trivially copyable callables are taken: capture `this`, pointers and plain values, and read
// owned state through them.
class WaitPredicate {
 public:
  static constexpr std::size_t kCapacity = 48;

  WaitPredicate() = default;
  WaitPredicate(std::nullptr_t) {}
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, WaitPredicate> &&
                                                    !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
  WaitPredicate(F f) {  // NOLINT(google-explicit-constructor): WaitUntil{[this] { ... }}
    using Fn = std::decay_t<F>;
    static_assert(std::is_trivially_copyable_v<Fn> && std::is_trivially_destructible_v<Fn>,
                  "WaitUntil/WaitWhile take only trivially copyable conditions: capture this, "
                  "pointers or plain values, not strings, containers or smart pointers");
    static_assert(sizeof(Fn) <= kCapacity, "WaitUntil/WaitWhile condition captures too much");
    static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned condition");
    static_assert(std::is_invocable_r_v<bool, Fn&>, "the condition must return bool");
    ::new (static_cast<void*>(storage_)) Fn(f);
    call_ = [](void* p) -> bool { return (*static_cast<Fn*>(p))(); };
  }

  explicit operator bool() const { return call_ != nullptr; }
  bool operator()() { return call_ == nullptr || call_(storage_); }

 private:
  alignas(std::max_align_t) unsigned char storage_[kCapacity]{};
  bool (*call_)(void*) = nullptr;
};

struct WaitUntil {
  WaitPredicate predicate;
};
struct WaitWhile {
  WaitPredicate predicate;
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
    WaitPredicate predicate;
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
