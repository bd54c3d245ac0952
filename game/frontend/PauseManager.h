#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The persistent pause manager: stops and restarts game time, at once or as a linear ramp on
// the real-time clock, switches touch input off while paused and raises Paused and Resumed.
class PauseManager : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "PauseManager";

  // Null until the persistent pause manager exists.
  static PauseManager* Instance();
  // Makes the manager unless one exists; it survives scene loads.
  static PauseManager* EnsureInstance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsPaused() const { return paused_; }
  // Raised at the start of every pause and of every resume.
  engine::Event<engine::EventArgs> Paused;
  engine::Event<engine::EventArgs> Resumed;

  // Pauses or resumes when the state changes; the flag tells the new state at once, while
  // time may still be ramping.
  void SetPaused(bool paused, float fade_seconds);
  // Ramp time down (up) over the given real seconds; 0, a negative or a non-finite time acts
  // at once. They leave the paused flag alone: callers set it (SetPaused, the pause screen).
  void Pause(float fade_seconds = 0.0f);
  void Resume(float fade_seconds = 0.0f);
  void MarkPaused(bool paused) { paused_ = paused; }
  // The signed per-second ramp still applied to the time scale; 0 when none.
  float TimeScaleRate() const { return time_scale_rate_; }

  static void RegisterType(engine::TypeBuilder<PauseManager>& t);

 private:
  // Starts a ramp toward the target scale, or sets it at once.
  void RampTo(float target, float fade_seconds);

  bool paused_ = false;
  float time_scale_rate_ = 0.0f;
};

}  // namespace cindral
