#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Coroutine.h"

namespace engine {

class Behaviour;
struct TimeState;

// Runs the World's coroutines: resumes them when their waits are over, in order of starting,
// and destroys their frames only outside their own resumes.
class CoroutineRunner {
 public:
  CoroutineRunner() = default;
  ~CoroutineRunner();
  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

  CoroutineRef Start(Behaviour* owner, Coroutine coroutine);
  void Stop(const CoroutineRef& coroutine);
  void StopAll(const Behaviour* owner);

  // Resumes coroutines whose frame, time, predicate, operation or child wait is over.
  void ResumeFrameWaits(const TimeState& clock);
  // Resumes coroutines waiting for a fixed step, after one.
  void ResumeFixedUpdate(const TimeState& clock);
  // Resumes coroutines waiting for the end of the frame.
  void ResumeEndOfFrame(const TimeState& clock);

  int RunningCount() const;
  // Destroys every frame (World shutdown).
  void Clear();

  // Used by the promise while a coroutine runs.
  static CoroutineState* Current();
  static const TimeState* CurrentClock();

 private:
  void Resume(CoroutineState& state, const TimeState& clock, bool end_of_frame_phase);
  void Sweep();

  std::vector<std::shared_ptr<CoroutineState>> running_;
  uint64_t next_id_ = 1;
  int depth_ = 0;
};

}  // namespace engine
