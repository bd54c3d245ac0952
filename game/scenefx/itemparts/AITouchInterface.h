#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace cindral {

// Lets code touch its object: sends the object a touch start, a move with one number and a
// touch end as messages (no receiver needed). A timed touch ends by itself; a held touch
// carries a value and lasts until EndTouch.
class AITouchInterface : public engine::Behaviour {
 public:
  static constexpr const char* kTouchStartMessage = "OnAITouchStart";
  // Its argument is the held touch's value as a float.
  static constexpr const char* kTouchMoveMessage = "OnAITouchMove";
  static constexpr const char* kTouchEndMessage = "OnAITouchEnd";

  enum State { kIdle = 0, kTimed = 1, kHeld = 2 };

  // Called after every touch-end message; stays assigned.
  std::function<void()> TouchEnded;

  void Update() override;

  // A touch already running is replaced without its end.
  void BeginTimedTouch(float duration);
  void BeginHeldTouch(int value);
  // Sends the end even while idle.
  void EndTouch();

  int GetState() const { return state_; }
  void SetState(int state) { state_ = state; }
  float Elapsed() const { return elapsed_; }
  float TouchDuration() const { return touch_duration_; }
  int TouchValue() const { return touch_value_; }

  static void RegisterType(engine::TypeBuilder<AITouchInterface>& t);

 private:
  void SendEnd();

  int state_ = kIdle;
  float elapsed_ = 0.0f;
  float touch_duration_ = 0.0f;
  int touch_value_ = 0;
};

}  // namespace cindral
