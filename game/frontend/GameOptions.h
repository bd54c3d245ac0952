#pragma once

namespace cindral {

// The per-slot options, stored in the slot record.
struct GameOptions {
  int volume_step = 10;  // 0..10
  bool hints_enabled = true;

  bool HintsEnabled() const { return hints_enabled; }
  // The listener volume the options ask for.
  float Volume() const { return static_cast<float>(volume_step) * 0.1f; }
  // Sets the listener to that volume (the listener clamps it to 0..1).
  void ApplyVolume() const;

  friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

}  // namespace cindral
