#pragma once

#include <functional>
#include <memory>

#include "engine/base/Event.h"

namespace engine {

// Progress of something that finishes over several frames (a scene load, a bundle load).
// Coroutines co_await a shared_ptr to it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // Scene loads stop at 0.9 until activation is allowed.
  bool AllowSceneActivation() const { return allow_scene_activation_; }
  void SetAllowSceneActivation(bool allow) { allow_scene_activation_ = allow; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  // True when it finished without doing its work (a missing scene, a bundle that failed).
  bool Failed() const { return failed_; }

  // Raised once when it is done (handlers added after that are not called).
  Event<EventArgs> Completed;

  // For the producer.
  void SetProgress(float progress) { progress_ = progress; }
  void Finish(bool failed = false);

 private:
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
  bool allow_scene_activation_ = true;
  int priority_ = 0;
};

}  // namespace engine
