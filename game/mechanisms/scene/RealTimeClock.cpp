/*
 * Counts frame time down and, when the wait runs out, reads the clock afresh, turns the hands and
 * raises Ticked. Each wait is computed from the clock's own milliseconds, so late frames don't add
 * up to drift.
 */
#include "game/mechanisms/scene/RealTimeClock.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Time.h"

namespace cindral {
namespace {

void Turn(engine::Transform* hand, float degrees) {
  if (hand != nullptr)
    hand->SetLocalRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()));
}

}  // namespace

void RealTimeClock::Update() {
  timer_ -= engine::Time::DeltaTime();
  if (timer_ <= 0.0f) UpdateHands();
}

void RealTimeClock::UpdateHands() {
  engine::DateTime now = engine::DateTime::Now();
  timer_ = static_cast<float>(1000 - now.Millisecond()) / 1000.0f;
  // At 700 ms past the second, 0.3 s remain, so the wait becomes 1.3 s and one whole second is
  // skipped; at 200 ms the wait stays 0.8 s.
  if (timer_ < 0.5f) timer_ += 1.0f;
  float seconds = static_cast<float>(now.Second());
  float minutes = static_cast<float>(now.Minute());
  float hours = static_cast<float>(now.Hour());
  Turn(second_hand_.Get(), seconds * 360.0f / 60.0f);
  // The seconds move this hand between marks: at 15 min 30 s it stands at 15.5 * 6 = 93 degrees.
  Turn(minute_hand_.Get(), (minutes + seconds / 60.0f) * 360.0f / 60.0f);
  // Afternoon hours turn past 360, to the same place.
  Turn(hour_hand_.Get(), (hours + minutes / 60.0f) * 360.0f / 12.0f);
  if (Ticked.HasHandlers()) Ticked.Invoke(this, now);
}

void RealTimeClock::SetHands(engine::Transform* second, engine::Transform* minute,
                             engine::Transform* hour) {
  second_hand_ = second;
  minute_hand_ = minute;
  hour_hand_ = hour;
}

void RealTimeClock::RegisterType(engine::TypeBuilder<RealTimeClock>& t) {
  using C = RealTimeClock;
  t.Base<engine::Behaviour>()
      .Field("SecondHand", &C::second_hand_)
      .Field("MinuteHand", &C::minute_hand_)
      .Field("HourHand", &C::hour_hand_)
      .Message("UpdateHands", &C::UpdateHands);
}

}  // namespace cindral
