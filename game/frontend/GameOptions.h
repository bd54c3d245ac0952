#pragma once

namespace cindral {

// The per-slot options, stored in the slot record; copies are independent records.
struct GameOptions {
  int volume_step = 10;  // 0..10
  bool hints_enabled = true;

  // The master-volume step.
  int Volume() const { return volume_step; }
  // Stores the step clamped to 0..10.
  void SetVolume(int step);
  bool HintsEnabled() const { return hints_enabled; }
  void SetHintsEnabled(bool enabled) { hints_enabled = enabled; }
  // The listener volume the options ask for.
  float ListenerVolume() const { return static_cast<float>(volume_step) * 0.1f; }
  // Sets the listener to that volume (the listener clamps it to 0..1).
  void ApplyVolume() const;

  friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

}  // namespace cindral
