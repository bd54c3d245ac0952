#pragma once

namespace cindral {

// The per-slot options, stored in the slot record.
struct GameOptions {
  int volume_step = 10;  // 0..10
  bool hints_enabled = true;

  bool HintsEnabled() const { return hints_enabled; }
};

}  // namespace cindral
