/*
 * Turns the object each frame by a share of the angle still left to its target, so the turn is
 * quick at first and slows as it closes in.
 */
#include "game/scenefx/motion/SmoothLookAt.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"

namespace cindral {

void SmoothLookAt::Awake() { own_ = GetTransform(); }

void SmoothLookAt::Update() {
  engine::Transform* target = target_.Get();
  engine::Transform* own = own_.Get();
  if (target == nullptr || own == nullptr) return;
  engine::Vector3 d = target->Position() - own->Position();
  // Two objects in nearly the same place give no usable direction to look along, so the rotation
  // is kept.
  if (d.Magnitude() <= 0.001f) return;
  // The clamp keeps a long frame from turning past the target.
  own->SetRotation(
      engine::Quaternion::Slerp(own->Rotation(), engine::Quaternion::LookRotation(d, up_),
                                engine::Mathf::Clamp01(turn_speed_ * engine::Time::DeltaTime())));
}

void SmoothLookAt::RegisterType(engine::TypeBuilder<SmoothLookAt>& t) {
  using C = SmoothLookAt;
  t.Base<engine::Behaviour>()
      .Field("Target", &C::target_)
      .Field("TurnSpeed", &C::turn_speed_)
      .Field("Up", &C::up_);
}

}  // namespace cindral
