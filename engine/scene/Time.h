#pragma once

namespace engine {

// The World's clock, read through the Time facade.
struct TimeState {
  float delta_time = 0.0f;           // scaled, clamped by the maximum delta
  float unscaled_delta_time = 0.0f;  // as stepped
  double time = 0.0;                 // scaled time at the start of this frame
  double unscaled_time = 0.0;
  double realtime_since_startup = 0.0;
  double time_since_level_load = 0.0;
  int frame_count = 0;
  float time_scale = 1.0f;
  float fixed_delta_time = 0.02f;
  double fixed_time = 0.0;
  float maximum_delta_time = 0.3333333f;
  bool in_fixed_time_step = false;
  float smooth_delta_time = 0.0f;
};

// Static access to the current World's clock; zeros when no World exists.
class Time {
 public:
  // Inside FixedUpdate this is the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float SmoothDeltaTime();
  // Scaled seconds since start at the beginning of this frame (the engine's "time").
  static float CurrentTime();
  static double TimeAsDouble();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float TimeSinceLevelLoad();
  static int FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative or non-finite values are refused
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float FixedTime();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static bool InFixedTimeStep();
};

}  // namespace engine
