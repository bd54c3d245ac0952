#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Raw events waiting for the start of the next frame, in arrival order.
class InputEventQueue {
 public:
  void Push(const InputEvent& event) { events_.push_back(event); }
  std::span<const InputEvent> Events() const { return events_; }
  size_t Size() const { return events_.size(); }
  bool Empty() const { return events_.empty(); }
  // Keeps the capacity, so a steady frame loop does not allocate.
  void Clear() { events_.clear(); }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
