#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// On phones, moves its object onto the pose of a reference transform once, at start (world
// position and rotation, local scale); tablets keep the authored pose.
class MobileCameraPose : public engine::Behaviour {
 public:
  void Start() override;

  void SetPoseSource(engine::Transform* source) { pose_source_ = source; }

  static void RegisterType(engine::TypeBuilder<MobileCameraPose>& t);

 private:
  engine::Ref<engine::Transform> pose_source_;
};

}  // namespace cindral
