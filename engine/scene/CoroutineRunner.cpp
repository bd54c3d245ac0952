/*
 * Runs coroutines on the frame's clock: Start resumes one up to its first wait, an await_transform
 * overload records that wait in the promise, and the three passes resume those whose wait has
 * ended. Stopping only sets a flag; Sweep later drops ended states and destroys their frames.
 * While depth_ shows a resume or pass under way, Start and the stops leave the sweep to the outer
 * call. The passes walk a copy of running_, because a resumed coroutine may start others.
 */
#include "engine/scene/CoroutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
thread_local CoroutineState* t_current = nullptr;
thread_local const TimeState* t_clock = nullptr;
}  // namespace

bool CoroutineRef::IsDone() const {
  // An expired state was swept away, or never existed, so it counts as done.
  auto state = state_.lock();
  return !state || state->done || state->stopped;
}

CoroutineRunner::~CoroutineRunner() { Clear(); }

CoroutineState* CoroutineRunner::Current() { return t_current; }
const TimeState* CoroutineRunner::CurrentClock() { return t_clock; }

CoroutineRef CoroutineRunner::Start(Behaviour* owner, Coroutine coroutine) {
  Coroutine::Handle handle = coroutine.Release();
  if (!handle) return CoroutineRef();
  auto state = std::make_shared<CoroutineState>();
  state->handle = handle;
  state->owner = owner;
  // The life record tells whether the owner still exists without touching the owner pointer, which
  // may dangle by then.
  state->owner_life = owner != nullptr ? owner->Life() : nullptr;
  state->id = next_id_++;
  handle.promise().state = state.get();
  running_.push_back(state);
  // Runs at once up to its first wait.
  World* world = World::Current();
  static const TimeState kNoClock;
  Resume(*state, world != nullptr ? world->Clock() : kNoClock, false);
  if (depth_ == 0) Sweep();
  return CoroutineRef(state);
}

void CoroutineRunner::Stop(const CoroutineRef& coroutine) {
  auto state = coroutine.State();
  // A coroutine that stops itself runs on to its next suspension and is not resumed after that.
  if (state) state->stopped = true;
  if (depth_ == 0) Sweep();
}

void CoroutineRunner::StopAll(const Behaviour* owner) {
  for (auto& state : running_)
    if (state->owner == owner) state->stopped = true;
  if (depth_ == 0) Sweep();
}

int CoroutineRunner::RunningCount() const {
  int n = 0;
  for (const auto& s : running_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

void CoroutineRunner::Resume(CoroutineState& state, const TimeState& clock,
                             bool end_of_frame_phase) {
  if (state.done || state.stopped || state.running) return;
  if (state.owner_life && !state.owner_life->alive) {
    state.stopped = true;
    return;
  }
  auto& promise = state.handle.promise();
  // The old wait is cleared first, as the body sets the next one during resume(); this also
  // releases the operation or child it held.
  promise.wait = WaitKind::kNone;
  promise.predicate = nullptr;
  promise.operation.reset();
  promise.child.reset();
  // A body can start another coroutine, so resumes nest: once the inner one returns, the outer
  // must find its own state and clock here again for its next timed wait.
  CoroutineState* previous = t_current;
  const TimeState* previous_clock = t_clock;
  t_current = &state;
  t_clock = &clock;
  state.running = true;
  ++depth_;
  state.handle.resume();
  --depth_;
  state.running = false;
  t_current = previous;
  t_clock = previous_clock;
  state.suspended_frame = clock.frame_count;
  state.suspended_at_end_of_frame = end_of_frame_phase;
  if (state.handle.done()) {
    state.done = true;
    // Whoever waits for this one goes on in the same frame.
    std::vector<std::shared_ptr<CoroutineState>> waiting;
    // Collected before resuming: a waiter may start coroutines, and the push_back on running_
    // would invalidate this loop.
    for (auto& other : running_) {
      auto& p = other->handle ? other->handle.promise() : promise;
      if (other.get() != &state && other->handle && p.wait == WaitKind::kCoroutine &&
          p.child.get() == &state)
        waiting.push_back(other);
    }
    for (auto& w : waiting) Resume(*w, clock, end_of_frame_phase);
    // The exception stays with this coroutine: its waiters were resumed above as after a normal
    // end.
    if (promise.exception) {
      try {
        std::rethrow_exception(promise.exception);
      } catch (const std::exception& e) {
        Log::Error(Str(e.what(), " in a coroutine of '",
                       state.owner_life && state.owner_life->alive && state.owner
                           ? state.owner->Name()
                           : std::string("?"),
                       "'"));
      } catch (...) {
        Log::Error("Unknown exception in a coroutine");
      }
    }
  }
}

void CoroutineRunner::ResumeFrameWaits(const TimeState& clock) {
  ++depth_;
  // Coroutines started during this pass ran already; the snapshot leaves them out.
  std::vector<std::shared_ptr<CoroutineState>> snapshot = running_;
  for (auto& state : snapshot) {
    // Only ended states have their handle emptied, so this test also protects the promise() call.
    if (state->done || state->stopped) continue;
    auto& promise = state->handle.promise();
    bool ready = false;
    // A coroutine suspended in frame 7 passes this test from frame 8 on, so a zero-second wait or
    // an already true condition still costs a frame.
    bool later_frame = clock.frame_count > state->suspended_frame;
    switch (promise.wait) {
      case WaitKind::kNone:
      case WaitKind::kNextFrame:
        ready = later_frame;
        break;
      case WaitKind::kSeconds:
        ready = later_frame && clock.time >= promise.wait_until;
        break;
      case WaitKind::kSecondsRealtime:
        ready = later_frame && clock.realtime_since_startup >= promise.wait_until;
        break;
      case WaitKind::kUntil:
        ready = later_frame && (!promise.predicate || promise.predicate());
        break;
      case WaitKind::kWhile:
        ready = later_frame && (!promise.predicate || !promise.predicate());
        break;
      case WaitKind::kAsync:
        ready = !promise.operation || promise.operation->IsDone();
        break;
      case WaitKind::kCoroutine:
        // A child that finishes wakes its waiter from Resume; this serves one that was stopped,
        // whose state the promise keeps alive after its sweep.
        ready = !promise.child || promise.child->done || promise.child->stopped;
        break;
      case WaitKind::kEndOfFrame:
      case WaitKind::kFixedUpdate:
        ready = false;
        break;
    }
    if (ready) Resume(*state, clock, false);
  }
  --depth_;
  Sweep();
}

void CoroutineRunner::ResumeFixedUpdate(const TimeState& clock) {
  bool any = std::any_of(running_.begin(), running_.end(), [](const auto& s) {
    return !s->done && !s->stopped && s->handle.promise().wait == WaitKind::kFixedUpdate;
  });
  if (!any) return;
  ++depth_;
  std::vector<std::shared_ptr<CoroutineState>> snapshot = running_;
  for (auto& state : snapshot) {
    if (state->done || state->stopped) continue;
    if (state->handle.promise().wait == WaitKind::kFixedUpdate) Resume(*state, clock, false);
  }
  --depth_;
  Sweep();
}

void CoroutineRunner::ResumeEndOfFrame(const TimeState& clock) {
  ++depth_;
  std::vector<std::shared_ptr<CoroutineState>> snapshot = running_;
  for (auto& state : snapshot) {
    if (state->done || state->stopped) continue;
    auto& promise = state->handle.promise();
    if (promise.wait != WaitKind::kEndOfFrame) continue;
    // One that waited again while being resumed at the end of a frame waits for the next one.
    if (state->suspended_at_end_of_frame && state->suspended_frame == clock.frame_count) continue;
    // Passing true marks the next suspension as made at the end of the frame. A loop of
    // end-of-frame waits resumed here in frame 5 is then held until frame 6, while a coroutine
    // that began its wait earlier in frame 5 goes on in 5.
    Resume(*state, clock, true);
  }
  --depth_;
  Sweep();
}

void CoroutineRunner::Sweep() {
  // Frames are destroyed only here, never inside their own resume.
  std::vector<Coroutine::Handle> finished;
  std::erase_if(running_, [&finished](const std::shared_ptr<CoroutineState>& s) {
    // Destroying a frame that isn't suspended is undefined behaviour, so a running one stays
    // listed, even when stopped, until a later sweep.
    if (s->running) return false;
    if (s->owner_life && !s->owner_life->alive) s->stopped = true;
    if (!(s->done || s->stopped)) return false;
    // The handle is moved out because a waiter may still hold this state, which must not point at
    // a destroyed frame. Destruction waits until erase_if is through, as it can call back into
    // running_.
    if (s->handle) finished.push_back(std::exchange(s->handle, {}));
    return true;
  });
  // Destroying a frame runs destructors of its locals, which may stop other coroutines.
  ++depth_;
  for (auto h : finished) h.destroy();
  --depth_;
}

void CoroutineRunner::Clear() {
  for (auto& s : running_) s->stopped = true;
  ++depth_;
  std::vector<std::shared_ptr<CoroutineState>> all;
  all.swap(running_);
  for (auto& s : all) {
    if (s->handle && !s->running) {
      s->handle.destroy();
      s->handle = {};
    }
  }
  --depth_;
}

// ---- the waits ----

using Awaiter = Coroutine::promise_type::Awaiter;

Awaiter Coroutine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::kNextFrame;
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = WaitKind::kEndOfFrame;
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitForFixedUpdate) {
  wait = WaitKind::kFixedUpdate;
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitForSeconds w) {
  const TimeState* clock = CoroutineRunner::CurrentClock();
  wait = WaitKind::kSeconds;
  // Waited at time 2.0 for 0.5 seconds, this gives 2.5: a pass at 2.4 leaves it suspended and one
  // at 2.6 resumes it.
  wait_until = (clock != nullptr ? clock->time : 0.0) + w.seconds;
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  const TimeState* clock = CoroutineRunner::CurrentClock();
  wait = WaitKind::kSecondsRealtime;
  wait_until = (clock != nullptr ? clock->realtime_since_startup : 0.0) + w.seconds;
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::kUntil;
  predicate = std::move(w.predicate);
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(WaitWhile w) {
  wait = WaitKind::kWhile;
  predicate = std::move(w.predicate);
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  if (!op || op->IsDone()) return Awaiter{true};
  wait = WaitKind::kAsync;
  operation = std::move(op);
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(CoroutineRef ref) {
  auto child_state = ref.State();
  if (!child_state || child_state->done || child_state->stopped) return Awaiter{true};
  wait = WaitKind::kCoroutine;
  child = std::move(child_state);
  return Awaiter{false};
}

Awaiter Coroutine::promise_type::await_transform(Coroutine inner) {
  Behaviour* owner = state != nullptr ? state->owner : nullptr;
  // Without a live owner the inner coroutine is skipped: its unstarted frame is destroyed with the
  // parameter and the outer one goes on.
  if (owner == nullptr || owner->IsDestroyed()) return Awaiter{true};
  // The inner one runs to its first wait inside this call; if it ends there, or can't start, the
  // handle is already done and the outer coroutine doesn't suspend.
  return await_transform(owner->StartCoroutine(std::move(inner)));
}

}  // namespace engine
