#pragma once

#include "engine/input/InputEventQueue.h"

namespace engine {

// A source of raw input: the platform's, a test's or a script's.
class InputBackend {
 public:
  virtual ~InputBackend() = default;

  // Called once at the start of every frame, before InputState::BeginFrame. Appends the events
  // due by this frame to out. unscaled_time and frame are the clock of the frame being started.
  virtual void Poll(double unscaled_time, int frame, InputEventQueue& out) = 0;
};

}  // namespace engine
