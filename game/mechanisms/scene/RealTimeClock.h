#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DateTime.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Shows the device's local time of day on up to three hands of a scene clock, about each hand's
// local up axis (the models point to twelve at rotation zero), and announces every update with
// the date and time. Updates fall on or just after whole seconds, never closer than half a
// second apart.
class RealTimeClock : public engine::Behaviour {
 public:
  using TickEventHandler = engine::Event<engine::DateTime>::Handler;
  engine::Event<engine::DateTime> Ticked;

  void Update() override;

  // Reads the clock, sets the hands, schedules the next update and raises Ticked.
  void UpdateHands();
  // Seconds until the next update.
  float Timer() const { return timer_; }

  void SetHands(engine::Transform* second, engine::Transform* minute, engine::Transform* hour);

  static void RegisterType(engine::TypeBuilder<RealTimeClock>& t);

 private:
  engine::Ref<engine::Transform> second_hand_;
  engine::Ref<engine::Transform> minute_hand_;
  engine::Ref<engine::Transform> hour_hand_;
  // 0 at creation, so that the first frame updates at once.
  float timer_ = 0.0f;
};

}  // namespace cindral
