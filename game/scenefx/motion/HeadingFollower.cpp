/*
 * Turns a needle on a damped spring. Each Update finds the target's heading in the reference's xz
 * plane, pulls the angular velocity towards it, damps that, and then moves the heading. Heading
 * and velocity carry over between frames.
 */
#include "game/scenefx/motion/HeadingFollower.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Vector3;

void HeadingFollower::Awake() { pointer_ = GetTransform(); }

void HeadingFollower::Update() {
  engine::Transform* target = target_.Get();
  engine::Transform* reference = reference_.Get();
  engine::Transform* pointer = pointer_.Get();
  if (target == nullptr || reference == nullptr || pointer == nullptr) {
    if (!missing_logged_)
      engine::Log::Error("HeadingFollower: no target or reference; the pointer stays", this);
    missing_logged_ = true;
    return;
  }
  Vector3 d = target->Position() - reference->Position();
  Vector3 local = reference->InverseTransformDirection({d.x, 0.0f, d.z}).Normalized();
  // atan2 counts from x towards z, and 90 minus it from z towards x: straight ahead is 90 - 90 =
  // 0, to the right 90 - 0 = 90.
  target_heading_ = 90.0f - std::atan2(local.z, local.x) * 57.29578f;
  float error = target_heading_ - heading_;
  if (error > 180.0f) {
    error -= 360.0f;
  } else if (error < -180.0f) {
    error += 360.0f;
  }
  const float dt = engine::Time::DeltaTime();
  angular_velocity_ += error * stiffness_ * dt;
  // Damping is a loss per second: at 0.9 a full second keeps 0.1 of the speed, however many frames
  // it takes.
  angular_velocity_ *= std::pow(1.0f - damping_, dt);
  heading_ += angular_velocity_ * dt;
  if (heading_ > 360.0f) {
    heading_ -= 360.0f;
  } else if (heading_ < -360.0f) {
    heading_ += 360.0f;
  }
  // Rotate adds to the current pose, so without this reset the headings would pile up frame by
  // frame.
  pointer->SetLocalRotation(engine::Quaternion::Identity());
  pointer->Rotate(Vector3(0.0f, 0.0f, 1.0f), heading_, engine::Space::kSelf);
}

void HeadingFollower::RegisterType(engine::TypeBuilder<HeadingFollower>& t) {
  using C = HeadingFollower;
  t.Base<engine::Behaviour>()
      .Field("target", &C::target_)
      .Field("reference", &C::reference_)
      .Field("damping", &C::damping_)
      .Field("stiffness", &C::stiffness_);
}

}  // namespace cindral
