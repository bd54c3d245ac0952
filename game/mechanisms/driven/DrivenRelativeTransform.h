#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Places its object in a target frame where the driver stands in a reference frame, with a
// rotation and position offset.
class DrivenRelativeTransform : public engine::Behaviour {
 public:
  void Update() override;

  void SetFrames(engine::Transform* driver, engine::Transform* reference,
                 engine::Transform* target) {
    driver_ = driver;
    reference_ = reference;
    target_ = target;
  }
  void SetOffsets(const engine::Vector3& rotation_offset, const engine::Vector3& position_offset) {
    rotation_offset_ = rotation_offset;
    position_offset_ = position_offset;
  }

  static void RegisterType(engine::TypeBuilder<DrivenRelativeTransform>& t);

 private:
  engine::Ref<engine::Transform> driver_;
  engine::Ref<engine::Transform> reference_;
  engine::Ref<engine::Transform> target_;
  engine::Vector3 rotation_offset_;
  engine::Vector3 position_offset_;

  bool reported_ = false;  // a missing frame is logged once
};

}  // namespace cindral
