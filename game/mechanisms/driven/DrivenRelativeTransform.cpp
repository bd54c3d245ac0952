/*
 * Each frame, takes the driver's position into the reference frame's local space and back out
 * through the target frame, then combines the three rotations and adds the offsets.
 */
#include "game/mechanisms/driven/DrivenRelativeTransform.h"

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"

namespace cindral {

void DrivenRelativeTransform::Update() {
  engine::Transform* driver = driver_.Get();
  engine::Transform* reference = reference_.Get();
  engine::Transform* target = target_.Get();
  if (driver == nullptr || reference == nullptr || target == nullptr) {
    if (!reported_) {
      engine::Log::Error("DrivenRelativeTransform: needs a driver, a reference and a target frame",
                         this);
      reported_ = true;
    }
    return;
  }
  engine::Transform* own = GetTransform();
  // A driver at local (1, 0, 0) of the reference lands at local (1, 0, 0) of the target. The
  // position offset is added afterwards, along world axes.
  own->SetPosition(target->TransformPoint(reference->InverseTransformPoint(driver->Position())) +
                   position_offset_);
  // The rotation offset is multiplied last, so it turns about the object's own resulting axes.
  own->SetRotation(driver->Rotation() * engine::Quaternion::Inverse(reference->Rotation()) *
                   target->Rotation() * engine::Quaternion::Euler(rotation_offset_));
}

void DrivenRelativeTransform::RegisterType(engine::TypeBuilder<DrivenRelativeTransform>& t) {
  using C = DrivenRelativeTransform;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("ReferenceFrame", &C::reference_)
      .Field("TargetFrame", &C::target_)
      .Field("RotationOffset", &C::rotation_offset_)
      .Field("PositionOffset", &C::position_offset_);
}

}  // namespace cindral
