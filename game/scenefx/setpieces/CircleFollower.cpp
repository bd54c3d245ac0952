/*
 * Carries one object round a circle by advancing an angle each frame and placing the object from
 * it. MoveTo takes the object on and enables the component; StopFollowing, or a handover to a
 * station's rail, clears the target and disables it again. Update compares the angles before and
 * after its step to find a station passed, and keeps the previous position so that the object can
 * be turned along its motion.
 */
#include "game/scenefx/setpieces/CircleFollower.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/scenefx/setpieces/RailFollower.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

void CircleFollower::Station::RegisterStruct(engine::StructBuilder<Station>& b) {
  b.Field("Rail", &Station::Rail).Field("Angle", &Station::Angle);
}

// Does not place the object itself: the next Update does, already one step on from the given
// angle.
void CircleFollower::MoveTo(Transform* target, float angle) {
  target_ = target;
  angle_ = angle;
  SetEnabled(true);
}

void CircleFollower::StopFollowing() {
  target_ = nullptr;
  SetEnabled(false);
}

Vector3 CircleFollower::PointAt(float angle) const {
  engine::Vector2 d = MathUtil::AngleToDirection2D(angle, radius_);
  return GetTransform()->Position() + Vector3(d.x, 0.0f, d.y);
}

float CircleFollower::AngleOf(const Vector3& world) const {
  Vector3 local = GetTransform()->InverseTransformPoint(world);
  // Taking off 90 puts angle 0 on the local +z axis, where atan2 gives 90. A point on +x gives
  // -90, so results lie between -270 and 90 and are not wrapped to 0..360.
  return std::atan2(local.z, local.x) * engine::Mathf::Rad2Deg - 90.0f;
}

bool CircleFollower::Passes(float previous, float current, float station) {
  const float v = current;
  // From 10 to 20 a station at 15 is passed. From 350 to 10 the difference is 340, so the step is
  // taken as a wrap. A station equal to either end does not count.
  const float w = previous;
  // A step across 0/360 is a wrap, not a crossing of everything in between, either way round.
  if (v > w) return w < station && station < v && v - w < 180.0f;
  if (v < w) return v < station && station < w && w - v < 180.0f;
  return false;
}

void CircleFollower::AlignStations() {
  for (const Station& station : stations_) {
    RailFollower* rail = station.Rail.Get();
    // An empty rail has no first point to move, and front() on an empty list would be undefined.
    if (rail == nullptr || rail->Points().empty()) continue;
    if (Transform* first = rail->Points().front().Get()) first->SetPosition(PointAt(station.Angle));
  }
}

void CircleFollower::Update() {
  Transform* target = target_.Get();
  if (target == nullptr) {
    SetEnabled(false);
    return;
  }
  CindralController* controller = CindralController::Instance();
  // Returns before the angle is touched, so the object carries on from the same place afterwards.
  if (controller != nullptr && controller->IsExaminingItem()) return;
  // The step below divides by the radius. The flag keeps the error from being logged again on each
  // frame.
  if (radius_ == 0.0f) {
    if (!radius_logged_) {
      engine::Log::Error(engine::Str("CircleFollower on ", GetGameObject()->Name(),
                                     ": radius 0; the object is not moved"),
                         this);
      radius_logged_ = true;
    }
    return;
  }
  const float dt = engine::Time::DeltaTime();
  previous_angle_ = angle_;
  previous_position_ = target->Position();
  // A larger radius gives a smaller angle for the same speed: speed 90, radius 2 and a frame of
  // 0.1 s take off 4.5. From angle 2 that gives -2.5, which Repeat turns into 357.5.
  angle_ = engine::Mathf::Repeat(angle_ - speed_ * dt / radius_, 360.0f);

  if (check_stations_) {
    for (const Station& station : stations_) {
      if (!Passes(previous_angle_, angle_, station.Angle)) continue;
      RailFollower* rail = station.Rail.Get();
      if (rail == nullptr) {
        engine::Log::Error("CircleFollower: a station passed has no rail", this);
        // Without a rail there is nobody to take the object, so the circle keeps carrying it and
        // looks at the remaining stations.
        continue;
      }
      rail->StartFollowing(target);
      target_ = nullptr;
      SetEnabled(false);
      // The rail moves the object in this same frame, so it does not stand still during the
      // handover. The return then keeps the circle from placing it again.
      rail->Step();
      return;
    }
  }
  target->SetPosition(PointAt(angle_));
  // Needs the position from before SetPosition, as the direction of motion is the difference
  // between the two.
  RailFollower::TurnTowardsMotion(target, previous_position_, turn_rate_, dt);
}

void CircleFollower::OnDrawGizmos() {
  const Vector3 centre = GetTransform()->Position();
  engine::Gizmos::SetColor(engine::Color(1, 1, 1, 1));
  constexpr int kSegments = 50;
  // Draws the circle as 50 chords of 7.2 degrees each.
  for (int i = 0; i < kSegments; ++i)
    engine::Gizmos::DrawLine(PointAt(360.0f * i / kSegments),
                             PointAt(360.0f * (i + 1) / kSegments));
  engine::Gizmos::DrawCube(centre, Vector3(0.1f, 0.1f, 0.1f));
  engine::Gizmos::SetColor(engine::Color(1, 0, 0, 1));
  for (const Station& station : stations_) engine::Gizmos::DrawLine(centre, PointAt(station.Angle));
}

void CircleFollower::RegisterType(engine::TypeBuilder<CircleFollower>& t) {
  t.Base<engine::Behaviour>()
      .Field("Stations", &CircleFollower::stations_)
      .Field("Radius", &CircleFollower::radius_)
      .Field("Speed", &CircleFollower::speed_)
      .Field("TurnRate", &CircleFollower::turn_rate_)
      .Field("Target", &CircleFollower::target_)
      .Field("CheckStations", &CircleFollower::check_stations_)
      .Field("Angle", &CircleFollower::angle_)
      .Message("StopFollowing", &CircleFollower::StopFollowing)
      .Message("AlignStations", &CircleFollower::AlignStations)
      .Message("OnDrawGizmos", &CircleFollower::OnDrawGizmos);
}

}  // namespace cindral
