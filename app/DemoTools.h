#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"

namespace cindral::app {

// Small components for sample scenes: they make the touch flow visible in the log.

// Logs the touch messages its object receives (moves only when the finger moved).
class TouchTracer : public engine::Behaviour {
 public:
  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  static void RegisterType(engine::TypeBuilder<TouchTracer>& t);

 private:
  Vector2 last_logged_;
};

// Hands a touch on to another receiver once it has moved far enough from where it began.
class TouchRelay : public engine::Behaviour {
 public:
  void OnTouchMove(TouchRecord& touch);
  static void RegisterType(engine::TypeBuilder<TouchRelay>& t);

 private:
  Ref<TouchInterface> target_;
  float distance_ = 80.0f;  // pixels
};

// Cancels the touches its receiver has held longer than a time.
class TouchCanceller : public engine::Behaviour {
 public:
  void Update() override;
  static void RegisterType(engine::TypeBuilder<TouchCanceller>& t);

 private:
  float seconds_ = 0.5f;
};

void RegisterDemoTools(engine::TypeRegistry& registry);

}  // namespace cindral::app
