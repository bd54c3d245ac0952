#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Toggles every LightBlend under a root when the main camera passes through this object's
// collider: each frame's movement of the camera is cast against that collider alone.
class LightBlendTrigger : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // Toggles every LightBlend in the root's hierarchy, inactive ones included.
  void Trigger(float duration);

  void SetRoot(engine::Transform* root) { root_ = root; }
  void SetDuration(float duration) { duration_ = duration; }
  void SetApplyAtStart(bool apply) { apply_at_start_ = apply; }

  static void RegisterType(engine::TypeBuilder<LightBlendTrigger>& t);

 private:
  engine::Ref<engine::Transform> root_;
  float duration_ = 1.0f;
  bool apply_at_start_ = false;
  engine::Ref<engine::Collider> collider_;
  engine::Vector3 last_camera_position_;
  bool collider_reported_ = false;
};

}  // namespace cindral
