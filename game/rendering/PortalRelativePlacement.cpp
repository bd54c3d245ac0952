/*
 * Carries the object's pose from one frame to another through the first frame's local space, and
 * leaves the object where it is when either frame is missing.
 */
#include "game/rendering/PortalRelativePlacement.h"

#include "engine/scene/Transform.h"

namespace cindral {

engine::Vector3 PortalRelativePlacement::MapPoint(const engine::Transform* from,
                                                  const engine::Transform* to,
                                                  const engine::Vector3& point) {
  // With unrotated, unscaled frames at x = 10 and x = 100, a point at x = 12 is 2 in the first and
  // lands at 102.
  return to->TransformPoint(from->InverseTransformPoint(point));
}

engine::Quaternion PortalRelativePlacement::MapRotation(const engine::Transform* from,
                                                        const engine::Transform* to,
                                                        const engine::Quaternion& rotation) {
  // Read right to left, the old frame's rotation is undone before the new one is applied: yaws of
  // 90, 0 and 100 degrees give 10.
  return to->Rotation() * engine::Quaternion::Inverse(from->Rotation()) * rotation;
}

void PortalRelativePlacement::Start() {
  engine::Transform* from = from_frame_.Get();
  engine::Transform* to = to_frame_.Get();
  if (from == nullptr || to == nullptr) return;
  engine::Transform* self = GetTransform();
  self->SetPositionAndRotation(MapPoint(from, to, self->Position()),
                               MapRotation(from, to, self->Rotation()));
}

void PortalRelativePlacement::RegisterType(engine::TypeBuilder<PortalRelativePlacement>& t) {
  t.Base<engine::Behaviour>()
      .Field("toFrame", &PortalRelativePlacement::to_frame_)
      .Field("fromFrame", &PortalRelativePlacement::from_frame_);
}

}  // namespace cindral
