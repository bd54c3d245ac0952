#pragma once

#include <cstddef>

#include "engine/input/InputEvent.h"
#include "engine/input/InputEventQueue.h"
#include "engine/scene/World.h"

namespace engine {

// Input raised by code during a frame (a development tool's fingers): held until the next
// frame starts, then delivered after the back-end's events, so the game reads it as it reads
// a device's. World::Current()->Module<InjectedInput>() makes it on first use.
class InjectedInput : public WorldModule {
 public:
  void Push(const InputEvent& event) { pending_.Push(event); }
  size_t PendingCount() const { return pending_.Size(); }
  // Called by the World as a frame starts.
  void MoveInto(InputEventQueue& out);

 private:
  InputEventQueue pending_;
};

}  // namespace engine
