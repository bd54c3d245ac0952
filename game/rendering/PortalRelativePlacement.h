#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Moves its object once, at start, from one reference frame into another, so that it keeps
// the same pose relative to the destination as it has relative to the portal.
class PortalRelativePlacement : public engine::Behaviour {
 public:
  void Start() override;

  // The point taken from `from`'s space into `to`'s.
  static engine::Vector3 MapPoint(const engine::Transform* from, const engine::Transform* to,
                                  const engine::Vector3& point);
  static engine::Quaternion MapRotation(const engine::Transform* from, const engine::Transform* to,
                                        const engine::Quaternion& rotation);

  void SetFrames(engine::Transform* from, engine::Transform* to) {
    from_frame_ = from;
    to_frame_ = to;
  }

  static void RegisterType(engine::TypeBuilder<PortalRelativePlacement>& t);

 private:
  engine::Ref<engine::Transform> to_frame_;
  engine::Ref<engine::Transform> from_frame_;
};

}  // namespace cindral
