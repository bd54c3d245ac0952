#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// A marker that carries itself along the drive vector its owner writes (units per second). The
// drive eases off while nobody renews it, and with an anchor and a radius the marker keeps to
// that sphere (a ball running on a globe). Offset is where it stood before this frame's move,
// so the owner can read how far it went.
class GizmoMarker : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Vector3 GetPosition() const;
  const engine::Vector3& Offset() const { return offset_; }
  const engine::Vector3& DriveVector() const { return drive_; }
  // A non-finite drive is refused (logged once): the marker would vanish into NaN.
  void SetDriveVector(const engine::Vector3& drive);

  void SetDamping(float damping) { damping_ = damping; }
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  void SetAnchor(engine::Transform* anchor, float radius);

  static void RegisterType(engine::TypeBuilder<GizmoMarker>& t);

 private:
  float damping_ = 0.9f;
  float max_speed_ = 50.0f;
  engine::Ref<engine::Transform> anchor_;
  float radius_ = 0.0f;

  engine::Vector3 offset_;
  engine::Vector3 drive_;
  bool started_ = false;
  bool non_finite_logged_ = false;
};

}  // namespace cindral
